#include "main/schedule/form1.h"

Form1::Form1(Doralune& app)
    : rt::Form(app, "Form1", {.caption = "מוסתר", .client = {0, 0, 4800, 3600}}),
      ProgramRun(*this, "ProgramRun", {.interval = 200}),
      TimerMes(*this, "TimerMes", {.interval = 100}),
      Timer6(*this, "Timer6", {.interval = 800}),
      Timer5(*this, "Timer5", {.interval = 2, .enabled = false}),
      Timer4(*this, "Timer4", {.interval = 1}),
      Timer3(*this, "Timer3", {.interval = 2, .enabled = false}),
      Timer2(*this, "Timer2", {.interval = 500}),
      Timer1(*this, "Timer1", {.interval = 1000}),
      Label1(*this, "Label1", {.rect = {120, 120, 1095, 255}}, {.caption = "Label1"}),
      Label2(*this, "Label2", {.rect = {120, 420, 1095, 255}}, {.caption = "Label2"}),
      Label3(*this, "Label3", {.rect = {120, 720, 1095, 255}}, {.caption = "Label3"}),
      Label4(*this, "Label4", {.rect = {120, 1020, 1095, 255}}, {.caption = "Label4"}),
      Label5(*this, "Label5", {.rect = {120, 1320, 1095, 255}}, {.caption = "Label5"}),
      Label6(*this, "Label6", {.rect = {120, 1620, 1095, 255}}, {.caption = "המערכת תקינה"}),
      label8(*this, "label8", {.rect = {1440, 120, 3000, 255}}, {.caption = "date"}),
      label9(*this, "label9", {.rect = {1440, 420, 3000, 255}}, {.caption = "time"}),
      Tis(*this, "Tis", {.rect = {1440, 720, 3000, 255}}, {.caption = "אין תזכורת"}),
      Label7(*this, "Label7", {.rect = {1440, 1020, 3000, 255}}, {.caption = "Label7"}),
      Text1(*this, "Text1", {.rect = {1440, 1320, 1500, 285}}, {.text = "Text1"}),
      Text2(*this, "Text2", {.rect = {1440, 1680, 1500, 285}}, {.text = "Text2"}),
      Command1(*this, "Command1", {.rect = {120, 2760, 1935, 495}}, {.caption = "Command1"}),
      Command2(*this, "Command2", {.rect = {2280, 2760, 1935, 495}}, {.caption = "Visible=false"}),
      app_(app) {}

void Form1::Form_Load() {}
