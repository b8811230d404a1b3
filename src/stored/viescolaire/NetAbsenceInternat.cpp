/*
 * Converts boarding absences between the row in memory, which points to other rows by number, and
 * the stored record, which holds their identifiers. Both directions work in the same two steps: a
 * template copies the fields the two sides name alike, then a shared table of references
 * translates the pupil, the reason, the letter type and the SMS type. The last function makes the
 * stored table itself, with its name and its minimum version by product.
 */
#include "stored/viescolaire/NetAbsenceInternat.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

namespace {

using TAbsInt = TypeAbsenceInternat;
using NAbsInt = TypeNetAbsenceInternat;

// One table serves reading and writing, so a reference added here is handled both ways. The last
// value marks the references a row can't do without; the letter and SMS types may be missing.
const TReferenceVuz<TAbsInt, NAbsInt> KReferencesAbsInt[] = {
    {&TAbsInt::NumeroEleve, &NAbsInt::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TAbsInt::NumeroMotif, &NAbsInt::IdentMotif, TableVuz<&TBaseViVur::XiMotifAbsenceEleve>, true},
    {&TAbsInt::NumeroLettreType, &NAbsInt::IdentLettreType, TableVuz<&TBaseViVur::XiLettreType>,
     false},
    {&TAbsInt::NumeroSMSType, &NAbsInt::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>, false},
};

// Works in either direction because it relies on equal field names alone. The Numero and Ident
// pairs differ in name and meaning, so they must stay out of this list and go through the
// references.
template <class A, class B> void CopierChampsAbsInt(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.DateDebut = ADe.DateDebut;
    AVers.DateFin = ADe.DateFin;
    AVers.Reglee = ADe.Reglee;
    AVers.DateEcheance = ADe.DateEcheance;
    AVers.EnvoyerLettre = ADe.EnvoyerLettre;
    AVers.EnvoyerSMS = ADe.EnvoyerSMS;
}

} // namespace

void TNetAbsenceInternat::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const NAbsInt &ANet,
                                             TAbsInt &AArticle, uint8_t) {
    CopierChampsAbsInt(ANet, AArticle);
    LireReferencesVuz(*this, AErreurs, ANet, AArticle, KReferencesAbsInt);
}

void TNetAbsenceInternat::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TAbsInt &AArticle,
                                           NAbsInt &ANet, uint8_t, uint32_t) {
    CopierChampsAbsInt(AArticle, ANet);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesAbsInt);
}

TNetXi *TInstanciateurAbsenceInternat::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAbsenceInternat>(), TXiAbsenceInternat::ClassType(),
                               QStringLiteral("ABSENCEINTERNAT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
