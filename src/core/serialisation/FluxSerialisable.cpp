/*
 * Writes and reads a memory stream as a value inside another stream, content first and position
 * last. Both directions first need the formatter's binary interface, and raise before moving
 * anything if it is absent.
 */
#include "core/serialisation/FluxSerialisable.h"

#include "core/serialisation/BinaryFormatter.h"

namespace {
TPtr<IBinaryFormatter> FormateurBinaire(IFormatter *AFormateur) {
    TPtr<IBinaryFormatter> b;
    if (!Supports(AFormateur, b)) LeverInterfaceNonSupportee();
    return b;
}
} // namespace

TClass TFluxSerialisable::ClassType() {
    static const TMetaClasse c(u"TFluxSerialisable", nullptr);
    return &c;
}

void TFluxSerialisable::Serialiser(IFormatter *AFormateur, TClass) {
    // Saved before WriteStream, which is handed this same stream and may move it, then restored so
    // that serialising leaves the position unchanged.
    const int64_t position = GetPosition();
    FormateurBinaire(AFormateur)->WriteStream(this);
    SetPosition(position);
    AFormateur->WriteInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter *AFormateur, TClass) {
    FormateurBinaire(AFormateur)->ReadStream(this);
    // A position past the bytes would have the next write fill the gap up to it.
    const int64_t position = AFormateur->ReadInt64();
    // A position equal to the size is valid: it is where a stream stands after its last write.
    if (position < 0 || position > GetSize()) LeverErreurLectureFlux();
    SetPosition(position);
}
