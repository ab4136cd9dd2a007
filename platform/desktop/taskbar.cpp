#include "platform/desktop/taskbar.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <vector>

#include "platform/forms/form.h"

namespace rt {

namespace {

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
  xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(reply);
  return result;
}

xcb_window_t rootOf(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A window not yet mapped carries its state in its own property.
void setStateProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state,
                      xcb_atom_t skip, bool add) {
  std::vector<xcb_atom_t> atoms;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  std::erase(atoms, skip);
  if (add) atoms.push_back(skip);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                      uint32_t(atoms.size()), atoms.data());
}

// A mapped window asks the window manager, which owns its state then.
void requestState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state,
                  xcb_atom_t skip, bool add) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = state;
  message.data.data32[0] = add ? 1 : 0;
  message.data.data32[1] = skip;
  message.data.data32[3] = 1;  // a normal application asks
  xcb_send_event(connection, 0, rootOf(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

}  // namespace

TaskbarPresence::TaskbarPresence() {
  if (x11Connection()) qApp->installEventFilter(this);
}

void TaskbarPresence::setShown(bool shown) {
  shown_ = shown;
  if (!x11Connection()) return;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->testAttribute(Qt::WA_WState_Created)) apply(window, window->isVisible());
}

bool TaskbarPresence::eventFilter(QObject* watched, QEvent* event) {
  // A window is told before it is mapped, so its state goes into its property.
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && widget->testAttribute(Qt::WA_WState_Created)) apply(widget, false);
  }
  return false;
}

bool TaskbarPresence::keepsOut(const QWidget& window) const {
  const auto* form = qobject_cast<const FormWindow*>(&window);
  return !shown_ || (form && !form->showsInTaskbar());
}

void TaskbarPresence::apply(QWidget* window, bool mapped) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  auto id = xcb_window_t(window->winId());
  xcb_atom_t state = atom(connection, "_NET_WM_STATE");
  xcb_atom_t skip = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == xcb_atom_t(XCB_ATOM_NONE) || skip == xcb_atom_t(XCB_ATOM_NONE)) return;
  if (mapped)
    requestState(connection, id, state, skip, keepsOut(*window));
  else
    setStateProperty(connection, id, state, skip, keepsOut(*window));
  xcb_flush(connection);
}

}  // namespace rt
