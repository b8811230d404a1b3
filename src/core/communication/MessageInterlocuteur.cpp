/*
 * Turns a call or a reply into bytes and back. Encoder and Decoder must go through the same fields
 * in the same order, since nothing in the bytes names a field; the first byte alone selects the
 * layout.
 */
#include "core/communication/MessageInterlocuteur.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(MessageInterlocuteur, RS_MessageIncorrect, "Message du correspondant incorrect.")

QByteArray TMessageInterlocuteur::Encoder() const {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    f->WriteByte(Genre);
    f->WriteLongInt(IdEchange);
    if (Genre == miAppel) {
        f->WriteGUID(GuidService);
        f->WriteLongInt(IndiceMethode);
        f->WriteLongWord(Autorisations);
        f->WriteBoolean(Asynchrone);
        f->WriteBytes(DonneesAnnexes);
    } else {
        f->WriteBoolean(Exception);
    }
    f->WriteBytes(Octets);
    // The cast is unchecked: it holds only while the formatter created above writes to a
    // TMemoryStream.
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

TMessageInterlocuteur TMessageInterlocuteur::Decoder(const QByteArray &AOctets) {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets);
    TMessageInterlocuteur m;
    const uint8_t genre = f->ReadByte();
    // Tested before the conversion to TGenre and before any other field is read, as the layout
    // depends on it. The class is written ::Exception because the member Exception hides it here.
    if (genre != miAppel && genre != miReponse)
        throw ::Exception(ChargerChaineRessourceTraduite(MessageInterlocuteur_RS_MessageIncorrect));
    m.Genre = TGenre(genre);
    m.IdEchange = f->ReadLongInt();
    if (m.Genre == miAppel) {
        m.GuidService = f->ReadGUID();
        m.IndiceMethode = f->ReadLongInt();
        m.Autorisations = f->ReadLongWord();
        m.Asynchrone = f->ReadBoolean();
        m.DonneesAnnexes = f->ReadBytes();
    } else {
        m.Exception = f->ReadBoolean();
    }
    m.Octets = f->ReadBytes();
    // Leftover bytes mean that the two ends disagree on the layout.
    if (f->TCustomFormateur::GetStream()->Restant() != 0)
        throw ::Exception(ChargerChaineRessourceTraduite(MessageInterlocuteur_RS_MessageIncorrect));
    return m;
}
