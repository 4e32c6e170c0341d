#include "host/sharedstatus/GlobalStatusInletWriter.h"

GlobalStatusInletWriter::GlobalStatusInletWriter()
    : block_(GlobalStatusInletLayout::BlockName, GlobalStatusInletLayout::DataSize,
             GlobalStatusInletLayout::MaxItems, CShareMem::Access::Write) {
    published_ = GlobalStatusInletLayout::Declare(block_) && block_.Publish();
}

GlobalStatusInletWriter::~GlobalStatusInletWriter() {
    if (published_)
        block_.Remove();
}
