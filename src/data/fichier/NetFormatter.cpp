/*
 * Chooses the form of texts once, at construction, and gives the recognition code a way to look at
 * raw header words. FAnsi steers the writing, reading and comparing of texts alike, so the three
 * stay consistent. LireVersionA builds on LireMots, which puts the stream back where it was
 * whether the read is complete or short.
 */
#include "data/fichier/NetFormatter.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/LectureBornee.h"
#include "core/texte/Encodage.h"

#include <QtEndian>

TNetFormatter::TNetFormatter(const TClasseNetFormatter *AClasse, TStream *AFlux,
                             TFichierNetBase *AFichier)
    : TBinaryFormatter(QStringConverter::Utf8, AFlux, false), FClasse(AClasse), FFichier(AFichier),
      FAnsi(AClasse && AClasse->GetEncodage() == PageDeCodeAnsi) {
    // The text methods below still convert by themselves: Windows-1252 has characters at 0x80 to
    // 0x9F, such as the euro sign, that Latin-1 lacks.
    if (FAnsi) SetEncoding(QStringConverter::Latin1);
}

void TNetFormatter::WriteString(const QString &AValeur) {
    if (!FAnsi) return TBinaryFormatter::WriteString(AValeur);
    WriteBytes(EncodageDePageDeCode(0)->Encoder(AValeur));
}

QString TNetFormatter::ReadString() {
    if (!FAnsi) return TBinaryFormatter::ReadString();
    return EncodageDePageDeCode(0)->Decoder(ReadBytes());
}

bool TNetFormatter::ReadIfStringEqual(const QString &AChaine) {
    if (!FAnsi) return TBinaryFormatter::ReadIfStringEqual(AChaine);
    return ReadIfBytesEqual(EncodageDePageDeCode(0)->Encoder(AChaine));
}

int32_t TNetFormatter::LireVersionFichier(TypeVersion &, TypeProduitOrlek &) { return -1; }

bool TNetFormatter::TestFichierAncien(const uint16_t AMots[5]) {
    return AMots[0] < 11 && AMots[1] == 0 && AMots[2] < 100 && AMots[3] < 100 && AMots[4] == 0;
}

bool TNetFormatter::LireMots(TStream *AFlux, int64_t AOffset, int32_t ANombre, int32_t ATaille,
                             uint32_t *AMots) {
    const int64_t position = AFlux->GetPosition();
    // Room for 32 bytes: ANombre times ATaille must not exceed it, and ATaille must be 2 or 4.
    unsigned char octets[4 * 8];
    bool lu = AFlux->GetSize() >= AOffset + int64_t(ANombre) * ATaille;
    if (lu) {
        AFlux->SetPosition(AOffset);
        lu = AFlux->Read(octets, int64_t(ANombre) * ATaille) == int64_t(ANombre) * ATaille;
    }
    AFlux->SetPosition(position);
    // AMots is filled only after a full read, so a failure leaves it untouched.
    if (!lu) return false;
    for (int32_t i = 0; i < ANombre; ++i)
        AMots[i] = ATaille == 2 ? qFromLittleEndian<uint16_t>(octets + 2 * i)
                                : qFromLittleEndian<uint32_t>(octets + 4 * i);
    return true;
}

int32_t TNetFormatter::LireVersionA(int64_t AOffset, int32_t ATaille, TypeVersion &AVersion,
                                    TypeProduitOrlek &AProduit) {
    // The product is set even when -1 is returned; the version only on success.
    AProduit = FClasse->GetProduit();
    uint32_t mots[4];
    if (!LireMots(GetStream(), AOffset, 4, ATaille, mots)) return -1;
    AVersion = TypeVersion{mots[0], mots[1], mots[2], mots[3]};
    return 1;
}
