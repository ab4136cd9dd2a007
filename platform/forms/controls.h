#pragma once

// Everything a window is designed with.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/program.h"
#include "platform/forms/prompter.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/shapes.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/variant.h"
