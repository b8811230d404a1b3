/*
 * Reads and writes meal absences, whose stored record has two layouts. Both are read through one
 * shared helper, which copies the like-named fields and then resolves the references; each reader
 * then sets the manual forecast, from the record or to a fixed value. Writing is defined for the
 * current layout only. The instantiator picks the layout from the version of the base.
 */
#include "stored/viescolaire/NetAbsenceRepas.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

namespace {

using TAbsRep = TypeAbsenceRepas;

// A template, because the member pointers belong to one record type: each layout needs its own
// table, though the entries read the same.
template <class TNet>
const TReferenceVuz<TAbsRep, TNet> KReferencesAbsRep[] = {
    {&TAbsRep::NumeroEleve, &TNet::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TAbsRep::NumeroLettreType, &TNet::IdentLettreType, TableVuz<&TBaseViVur::XiLettreType>,
     false},
    {&TAbsRep::NumeroSMSType, &TNet::IdentSMSType, TableVuz<&TBaseViVur::XiSMSType>, false},
    {&TAbsRep::NumeroMotif, &TNet::IdentMotif, TableVuz<&TBaseViVur::XiMotifAbsenceEleve>, true},
};

template <class A, class B> void CopierChampsAbsRep(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.DateRepas = ADe.DateRepas;
    AVers.GenreAbsenceRepas = ADe.GenreAbsenceRepas;
    AVers.Reglee = ADe.Reglee;
    AVers.DateEcheance = ADe.DateEcheance;
    AVers.EnvoyerLettre = ADe.EnvoyerLettre;
    AVers.EnvoyerSMS = ADe.EnvoyerSMS;
}

// Takes the base class of the two converters, so that either can pass itself. SaisieManuellePrev
// is left to the caller, since only one of the layouts has it.
template <class TNet>
void LireCommunAbsRep(const TNetViVur &ANet, TPtr<IErreur> &E, const TNet &N, TAbsRep &A) {
    CopierChampsAbsRep(N, A);
    LireReferencesVuz(ANet, E, N, A, KReferencesAbsRep<TNet>);
}

} // namespace

void TNetAbsenceRepas::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAbsenceRepas &ANet,
                                          TypeAbsenceRepas &AArticle, uint8_t) {
    LireCommunAbsRep(*this, AErreurs, ANet, AArticle);
    AArticle.SaisieManuellePrev = ANet.SaisieManuellePrev;
}

void TNetAbsenceRepas::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAbsenceRepas &AArticle,
                                        TypeNetAbsenceRepas &ANet, uint8_t, uint32_t) {
    CopierChampsAbsRep(AArticle, ANet);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, KReferencesAbsRep<TypeNetAbsenceRepas>);
    ANet.SaisieManuellePrev = AArticle.SaisieManuellePrev;
}

void TNetAbsenceRepasAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetAbsenceRepasAvant27 &ANet,
                                                 TypeAbsenceRepas &AArticle, uint8_t) {
    LireCommunAbsRep(*this, AErreurs, ANet, AArticle);
    // The old record has nothing to read here, so the value is set outright and never depends on
    // what AArticle held before.
    AArticle.SaisieManuellePrev = {false, false};
}

// Two version tests apply. A Dizudo base at 26 stores the table, being past 20, but in the old
// layout; at 27 it gets the current one.
TNetXi *TInstanciateurAbsenceRepas::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetAbsenceRepasAvant27>()}},
                     ClasseNetXi<TNetAbsenceRepas>()),
        TXiAbsenceRepas::ClassType(), QStringLiteral("ABSENCEREPAS"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
