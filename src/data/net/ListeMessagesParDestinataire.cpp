/*
 * Writes and reads the list as a count followed by that many objects in list order, so both
 * methods must change together.
 */
#include "data/net/ListeMessagesParDestinataire.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"

void TListeMessagesParDestinataire::Destroy() {
    FElements.clear();
    TObjetSerialisable::Destroy();
}

void TListeMessagesParDestinataire::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteInteger(int32_t(FElements.size()));
    for (const TPtr<IResultat> &e : FElements) AFormateur->WriteObject(e.get(), AFormat);
}

void TListeMessagesParDestinataire::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    // An object takes at least the 4-byte count of its class name.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    // Emptied after the count is read, so a throw on the count leaves the earlier elements in
    // place.
    FElements.clear();
    FElements.reserve(n);
    for (int32_t i = 0; i < n; ++i)
        FElements.append(Interroger<IResultat>(AFormateur->ReadObject(AFormat)));
}
