#pragma once

class WindowRegistry;

// Registers the square-up form for its code ("su").
void registerSquareUpForms();

// Registers the mid-upset form, the one window of the product's mid upset, which the
// design-flow window opens; it does not open without a current product.
void registerMidUpsetWindow(WindowRegistry& registry);
