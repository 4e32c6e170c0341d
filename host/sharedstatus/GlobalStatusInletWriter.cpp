/*
 * Ties the block to this object's life: the constructor declares and publishes it, the destructor
 * removes it.
 */
#include "host/sharedstatus/GlobalStatusInletWriter.h"

GlobalStatusInletWriter::GlobalStatusInletWriter()
    : m_block(GlobalStatusInletLayout::BlockName, GlobalStatusInletLayout::DataSize,
              GlobalStatusInletLayout::MaxItems, CShareMem::Access::Write) {
    // Publish runs only after every item is declared.
    m_published = GlobalStatusInletLayout::Declare(m_block) && m_block.Publish();
}

GlobalStatusInletWriter::~GlobalStatusInletWriter() {
    if (m_published)
        m_block.Remove();
}
