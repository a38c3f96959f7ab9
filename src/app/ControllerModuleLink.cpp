// The serial port for the first-generation module reset: the reset closes the port without the
// goodbye and opens it again to pass the module's commands through the transponder.

#include "app/Controller.h"
#include "link/SerialLink.h"

bool TKoraController::SerialOpen() const {
    return m_serial->isOpen();
}

bool TKoraController::ReopenSerialForModule() {
    if (m_serial->isOpen()) return true;
    m_sender.setLink(m_serial);
    if (!m_serial->open(SerialLink::DeviceNameForPort(ComPortDevice))) return false;
    log(tr("Open COM-Port."));
    return true;
}
