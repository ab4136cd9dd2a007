#pragma once

// Everything a window is designed with.
#include "platform/buttons.h"
#include "platform/containers.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/program.h"
#include "platform/prompter.h"
#include "platform/runtime_error.h"
#include "platform/scroll_bar.h"
#include "platform/shapes.h"
#include "platform/text_box.h"
#include "platform/timer.h"
#include "platform/variant.h"
