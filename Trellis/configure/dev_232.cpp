#include "dev_232.h"

#include "trellis/commands.h"
#include "ui_dev_232.h"

CDev232::CDev232(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_CDev232Class>()),
      m_port(*this, U7_NET_DVR_GET_RS232CFG, U7_NET_DVR_SET_RS232CFG, Addressing::fixed(0)) {
    m_ui->setupUi(this);
    m_controls.listIndex(m_ui->comboBox232BAUD, m_port->dwBaudRate);
    m_controls.listIndex(m_ui->comboBox232DATABIT, m_port->byDataBit);
    m_controls.listIndex(m_ui->comboBox232STOPBIT, m_port->byStopBit);
    m_controls.listIndex(m_ui->comboBox232CHECKBIT, m_port->byParity);
    m_controls.listIndex(m_ui->comboBox232FLOW, m_port->byFlowControl);
    m_controls.listIndex(m_ui->comboBox232workstate, m_port->dwWorkMode, VEXO_RS232_CONTROL_PANEL);
}

CDev232::~CDev232() = default;

#include "moc_dev_232.cpp"
