/*
 * Checks that the person named by a sent letter or SMS exists in the table that the person's genre
 * selects. The shared Tester holds the whole rule; the four derived classes only tell it which
 * table to read, which pair of number and genre fields to use and which message to report.
 * Recipient and target are separate checks, so one row can fail either or both.
 */
#include "verify/communication/VerificateursDestinatairesEnvoyes.h"

#include "school/base/BaseViVur.h"
#include "school/communication/SMSEnvoye.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <type_traits>

TAV_RESSOURCE(VerificateursDestinatairesEnvoyes, RS_Destinataire, "NumeroDestinataire incorrect")
TAV_RESSOURCE(VerificateursDestinatairesEnvoyes, RS_Cible, "NumeroCible incorrect")

void TVerificateurPersonneDEnvoi::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    uint32_t personne = 0;
    int32_t genre = 0;
    // A missing row and the number 0 both leave AErreur null, which means the row passes.
    if (!Personne(ANumero, personne, genre) || personne == 0) return;
    // A genre for which no table is found gives null and falls through to the error, just like a
    // number absent from its table.
    const TXiClientServeur_ *table = BaseViVur()->XiDeGenre(InfoType<TypeGenreIndividu>(), genre);
    if (table && table->Existe(personne)) return;
    GenerationErreurStandard(AErreur, Message(), ANumero);
}

namespace {

// The number and genre of a row's person; the SMS genres are read by their low byte, as the
// table reads them.
template <class R>
bool PersonneDe(const R *ARecord, uint32_t R::*ANumero, int32_t R::*AGenre, bool AOctetBas,
                uint32_t &APersonne, int32_t &AGenreLu) {
    if (!ARecord) return false;
    APersonne = ARecord->*ANumero;
    // With AOctetBas a stored 259 (0x0103) is read as 3, dropping the upper bytes; without it the
    // value stays 259 and could select another table or none.
    AGenreLu = AOctetBas ? int32_t(uint8_t(ARecord->*AGenre)) : ARecord->*AGenre;
    return true;
}

} // namespace

// r may be null: decltype does not evaluate it, and PersonneDe tests it before reading.
// remove_cvref_t is needed since *r is a const reference, which cannot qualify a member name.
#define TAV_PERSONNE_DENVOI(NOM, TABLE, NUMERO, GENRE, OCTET_BAS, MESSAGE)                         \
    bool NOM::Personne(uint32_t ANumero, uint32_t &APersonne, int32_t &AGenre) const {             \
        const auto *r = BaseViVur()->TABLE->Get(ANumero);                                          \
        return PersonneDe(r, &std::remove_cvref_t<decltype(*r)>::NUMERO,                           \
                          &std::remove_cvref_t<decltype(*r)>::GENRE, OCTET_BAS, APersonne,         \
                          AGenre);                                                                 \
    }                                                                                              \
    QString NOM::Message() const {                                                                 \
        return TexteVerificateur(VerificateursDestinatairesEnvoyes_##MESSAGE);                     \
    }

// Letters pass false and SMS true for the low byte reading; swapping them would look people up
// under the wrong genre.
TAV_PERSONNE_DENVOI(TVerificateurDestinataireDeLettreEnvoyee, XiLettreEnvoyee, NumeroDestinataire,
                    GenreDestinataire_, false, RS_Destinataire)
TAV_PERSONNE_DENVOI(TVerificateurCibleDeLettreEnvoyee, XiLettreEnvoyee, NumeroCible, GenreCible_,
                    false, RS_Cible)
TAV_PERSONNE_DENVOI(TVerificateurDestinataireDeSMSEnvoye, XiSMSEnvoye, NumeroDestinataire,
                    GenreDestinataire_, true, RS_Destinataire)
TAV_PERSONNE_DENVOI(TVerificateurCibleDeSMSEnvoye, XiSMSEnvoye, NumeroCible, GenreCible_, true,
                    RS_Cible)

#undef TAV_PERSONNE_DENVOI
