#include "standins/host/core/streams.h"

#include "standins/host/gate.h"

namespace standin {
namespace {

class ProcedureReader : public Stream {
 public:
  ProcedureReader(const StreamProcedures& procedures, void* clientData)
      : procedures_(procedures), context_(clientData) {}
  ~ProcedureReader() override { CallPlugin(procedures_.destroy, context_); }

  size_t Read(std::span<char> buffer) override {
    size_t filled = 0;
    while (filled < buffer.size()) {
      const size_t length =
          CallPlugin(procedures_.read, buffer.data() + filled, buffer.size() - filled, context_);
      if (length == 0) break;
      filled += length;
    }
    return filled;
  }

 private:
  StreamProcedures procedures_;
  void* context_;
};

namespace streams {

constexpr char kName[] = "streams";

QSStream OpenMemory(const char* bytes, uint32_t length) {
  return Streams::Get().Lend(std::make_unique<MemoryReader>(std::string_view(bytes, length)));
}

QSStream OpenProcedures(const StreamProcedures* procedures, void* clientData) {
  if (procedures->size != sizeof(StreamProcedures)) throw HostError(kHostErrBadParameter);
  // Nothing may fail once the stream exists, because its end frees the client data.
  Gate::Get().Allocate();
  return Streams::Get().loans.Lend(std::make_unique<ProcedureReader>(*procedures, clientData));
}

size_t Read(void* buffer, size_t itemSize, size_t itemCount, QSStream stream) {
  if (itemSize == 0) return 0;
  return Stream::Of(stream).Read({static_cast<char*>(buffer), itemSize * itemCount}) / itemSize;
}

size_t Write(const void* bytes, size_t itemSize, size_t itemCount, QSStream stream) {
  if (itemSize == 0) return 0;
  return Stream::Of(stream).Write({static_cast<const char*>(bytes), itemSize * itemCount}) /
         itemSize;
}

size_t Length(QSStream stream) { return Stream::Of(stream).Length(); }

void Close(QSStream stream) { Streams::Get().loans.TakeBack(static_cast<Stream*>(stream)); }

}  // namespace streams
}  // namespace

constinit const StreamOps kStreamOps = {
    ENTRY(streams, OpenMemory), ENTRY(streams, OpenProcedures), ENTRY(streams, Read),
    ENTRY(streams, Write),      ENTRY(streams, Length),         ENTRY_NEVER_RAISES(streams, Close),
};

// The host's own streams buffer nothing for a filter, so there is nothing to do when one leaves.
Stream::Stream() : QSStreamRec{} {
  procs.detach = [](QSStream) { return 0; };
}

Stream& Stream::Of(QSStream handle) {
  if (!handle) throw HostError(kHostErrBadParameter);
  return static_cast<Stream&>(*handle);
}

size_t Stream::Read(std::span<char>) { throw HostError(kHostErrWrongType); }
size_t Stream::Write(std::string_view) { throw HostError(kHostErrWrongType); }
size_t Stream::Length() const { throw HostError(kHostErrWrongType); }

std::string Stream::ReadToEnd() {
  std::string content;
  char piece[4096];
  while (const size_t length = Read(piece)) content.append(piece, length);
  return content;
}

size_t MemoryReader::Read(std::span<char> buffer) {
  const size_t length = bytes_.copy(buffer.data(), buffer.size(), offset_);
  offset_ += length;
  return length;
}

QSStream Streams::Lend(std::unique_ptr<Stream> stream) {
  Gate::Get().Allocate();
  return loans.Lend(std::move(stream));
}

}  // namespace standin
