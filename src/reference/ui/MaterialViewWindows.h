#pragma once

class WindowRegistry;

// Registry names of the material windows, shown by the tooling-material table.
namespace materialWindows {
inline constexpr const char* frmMaterialView = "frmMaterialView";
inline constexpr const char* frmMaterialViewNew = "frmMaterialViewNew";
inline constexpr const char* frmMaterialCarbide = "frmMaterialCarbide";
} // namespace materialWindows

// Registers the two steel views and the carbide view as top-level windows without an owner.
void registerMaterialViewWindows(WindowRegistry& registry);
