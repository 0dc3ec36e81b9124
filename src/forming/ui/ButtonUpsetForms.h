#pragma once

// Registers the button-upsetting form for its three codes ("ob", "eb", "fb").
void registerButtonUpsetForms();
