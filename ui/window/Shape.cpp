#include "ui/window/Shape.h"

bool Shape::Create(Form &owner) { return CreateHandle(owner, "STATIC", "", SS_BLACKRECT); }
