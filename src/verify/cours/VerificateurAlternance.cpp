/*
 * Checks three fields of an alternation row against values derived from the year's parameters, the
 * calendar-period relations and the numbers of the predefined alternations. Each Tester clears the
 * error, reads the row by its number and reports a difference; the matching CorrigerArticle then
 * writes the expected value into the record it is given. The weeks and frequency checks keep that
 * value in a member between the two calls, so a correction must follow the test of the same row on
 * the same object.
 */
#include "verify/cours/VerificateurAlternance.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QStringList>

#include <utility>

// This text ends with a space because the row number is appended to it. The two others are Format
// patterns, whose arguments must keep the order number, code, value found, value expected.
TAV_RESSOURCE(VerificateurAlternance, RS_Numerateur,
              "Numérateur incorrect pour l'alternance numéro ")
TAV_RESSOURCE(VerificateurAlternance, RS_Domaine,
              "Domaine incorrect pour l'alternance %d\r\ncode : %s, dom : %s, domaine attendu : %s")

TAV_RESSOURCE(VerificateurAlternance, RS_Frequence,
              "Frequence incorrecte pour l'alternance %d\r\n  code : %s, choixfrequence : %s - "
              "choix calculé : %s")

namespace {

// The calendar the fortnights are read in. **Decision**: the calendar-period table keeps no
// current calendar (the user's choice of one belongs to the windows), so a verification reads
// the default calendar, 0.
constexpr uint32_t KCalendrierCourant = 0;

// "[QZ1,QZ2]", "[]": the names in the enumeration's order.
QString TexteChoixFrequence(TypeChoixFrequencePlace AChoix) {
    // Only the three frequencies of the table below are written; a set holding another one would
    // be shown without it.
    QStringList noms;
    for (const auto &[f, nom] :
         {std::pair{TypeFrequencePlace::H, u"H"}, std::pair{TypeFrequencePlace::QZ1, u"QZ1"},
          std::pair{TypeFrequencePlace::QZ2, u"QZ2"}})
        if (AChoix.Contient(f)) noms << QString::fromUtf16(nom);
    return u'[' + noms.join(u',') + u']';
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurAlternance)
TAV_INITIALISER_VERIFICATEUR(TVerificateurAlternance)

void TVerificateurAlternance::AjouterVerificateurs() {
    // None of the three checks added here reads a field that another one corrects, so their
    // results do not depend on their order.
    TVerificateurAlternance_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurNumerateurAlternance>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDomaineAlternance>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurChoixFrequenceAlternance>());
}

void TVerificateurNumerateurAlternance::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlternance *a = base.XiAlternance->Get(ANumero);
    // The limit itself is accepted: in a year of 52 weeks, 52 passes and 53 is reported. A number
    // without a row passes too.
    if (a && a->Numerateur > base.ParametresAnnee->GetNombreSemaines())
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurAlternance_RS_Numerateur) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurNumerateurAlternance::CorrigerArticle(void *ARecord) {
    // The cast is unchecked, so ARecord must point to a TypeAlternance. The value written is the
    // highest one the test accepts.
    static_cast<TypeAlternance *>(ARecord)->Numerateur =
        BaseViVur()->ParametresAnnee->GetNombreSemaines();
}

void TVerificateurDomaineAlternance::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlternance *a = base.XiAlternance->Get(ANumero);
    if (!a) return;
    // Computed before the comparison because CorrigerArticle takes it from the member. An empty
    // code gives an empty domain without consulting the relations, even if some exist for this
    // alternation.
    FDomaineAttendu =
        a->Code.isEmpty()
            ? TypeDomaine()
            : base.XiRelationAlternancePeriodeCalendrierCalendrier->DomaineAlternance(ANumero);
    // The comparison is for equality, so a week too many is reported just like a missing one.
    if (a->DomaineAlternance != FDomaineAttendu)
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateurAlternance_RS_Domaine),
                                        ANumero, a->Code, a->DomaineAlternance.ToString(),
                                        FDomaineAttendu.ToString()),
                                 ANumero);
}

void TVerificateurDomaineAlternance::CorrigerArticle(void *ARecord) {
    static_cast<TypeAlternance *>(ARecord)->DomaineAlternance = FDomaineAttendu;
}

void TVerificateurChoixFrequenceAlternance::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlternance *a = base.XiAlternance->Get(ANumero);
    if (!a) return;
    using F = TypeFrequencePlace;
    FChoixAttendu = TypeChoixFrequencePlace{F::H};
    // Weekly is the starting value, and one relation in the calendar is enough to look further.
    // The alternation OCA_Pre_Q1 is thus expected to hold [QZ1] with one relation and [H] with
    // none; an alternation that is not predefined keeps [H] however many it has.
    if (base.XiRelationAlternancePeriodeCalendrierCalendrier
            ->NombreRelationsDAlternanceDansCalendrier(ANumero, KCalendrierCourant) > 0) {
        if (ANumero == base.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_Q))
            FChoixAttendu = TypeChoixFrequencePlace{F::QZ1, F::QZ2};
        else if (ANumero == base.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_Q1))
            FChoixAttendu = TypeChoixFrequencePlace{F::QZ1};
        else if (ANumero == base.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_Q2))
            FChoixAttendu = TypeChoixFrequencePlace{F::QZ2};
    }
    if (a->ChoixFrequence != FChoixAttendu)
        GenerationErreurStandard(AErreur,
                                 Format(TexteVerificateur(VerificateurAlternance_RS_Frequence),
                                        ANumero, a->Code, TexteChoixFrequence(a->ChoixFrequence),
                                        TexteChoixFrequence(FChoixAttendu)),
                                 ANumero);
}

void TVerificateurChoixFrequenceAlternance::CorrigerArticle(void *ARecord) {
    // Replaces the whole set instead of adding to it, so frequencies that were not expected
    // disappear.
    static_cast<TypeAlternance *>(ARecord)->ChoixFrequence = FChoixAttendu;
}
