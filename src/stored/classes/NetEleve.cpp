/*
 * Converts pupil records between storage and memory, and picks the layout that matches a base's
 * version. Constant tables pair each reference of the article with its stored identifier, so that
 * one set of helpers can read all four layouts; each converter then adds what its own layout has
 * or lacks. The current layout is also written, with the same tables used in the other direction.
 * The oldest layout needs its hook to run before the rows are read, since its conversion looks up
 * an authorisation that the hook puts in place.
 */
#include "stored/classes/NetEleve.h"

#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"
#include "stored/socle/NetRelationVuz.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

namespace {

using XI = TBaseViVur;

// The references of the whole record every layout holds under the same names; the cloud
// account apart, as the oldest layout names it otherwise.
template <class TNet>
constexpr TReferenceVuz<TypeEleve, TNet> ReferencesEleve[19] = {
    {&TypeEleve::NumeroCivilite, &TNet::IdentCivilite, &TableVuz<&XI::XiCivilite>, false},
    {&TypeEleve::NumeroCoordonnees, &TNet::IdentCoordonnees, &TableVuz<&XI::XiCoordonnees>, false},
    {&TypeEleve::NumeroDefautEtablissementBase, &TNet::IdentDefautEtablissementBase,
     &TableVuz<&XI::XiEtablissementBase>, false},
    {&TypeEleve::NumeroDernierEtablissement, &TNet::IdentDernierEtablissement,
     &TableVuz<&XI::XiEtablissement>, false},
    {&TypeEleve::NumeroProvenance, &TNet::IdentProvenance, &TableVuz<&XI::XiProvenance>, false},
    {&TypeEleve::NumeroMotifDeSortie, &TNet::IdentMotifDeSortie, &TableVuz<&XI::XiMotifDeSortie>,
     false},
    {&TypeEleve::NumeroExamenScolaire, &TNet::IdentExamenScolaire, &TableVuz<&XI::XiExamenScolaire>,
     false},
    {&TypeEleve::NumeroDossierMedical, &TNet::IdentDossierMedical, &TableVuz<&XI::XiDossierMedical>,
     false},
    {&TypeEleve::NumeroAuthentifiant, &TNet::IdentAuthentifiant, &TableVuz<&XI::XiAuthentifiant>,
     true},
    {&TypeEleve::NumeroAuthentifiantENT, &TNet::IdentAuthentifiantENT,
     &TableVuz<&XI::XiAuthentifiant>, true},
    {&TypeEleve::NumeroAuthentifiantCAS, &TNet::IdentAuthentifiantCAS,
     &TableVuz<&XI::XiAuthentifiant>, false},
    {&TypeEleve::NumeroAuthentifiantIManuel, &TNet::IdentAuthentifiantIManuel,
     &TableVuz<&XI::XiAuthentifiant>, false},
    {&TypeEleve::NumeroAuthentifiantImportENT, &TNet::IdentAuthentifiantImportENT,
     &TableVuz<&XI::XiAuthentifiant>, false},
    {&TypeEleve::NumeroCompagnieAssurance, &TNet::IdentCompagnieAssurance,
     &TableVuz<&XI::XiCompagnieAssurance>, false},
    {&TypeEleve::NumeroEleveGEP, &TNet::IdentEleveGEP, &TableVuz<&XI::XiEleveGEP>, false},
    {&TypeEleve::NumeroMutuelle, &TNet::IdentMutuelle, &TableVuz<&XI::XiMutuelle>, false},
    {&TypeEleve::NumeroRaisonNonCotisationMutuelle, &TNet::IdentRaisonNonCotisationMutuelle,
     &TableVuz<&XI::XiRaisonNonCotisationMutuelle>, false},
    {&TypeEleve::NumeroFichierExternePhoto, &TNet::IdentFichierExternePhoto,
     &TableVuz<&XI::XiFichierExterne>, false},
    {&TypeEleve::NumeroFiliere, &TNet::IdentFiliere, &TableVuz<&XI::XiFiliere>, false}};

// The stored member is a template argument because its name varies: IdentO365 from 26,
// IdentVeziDaz below. Both fill the same NumeroO365. The one-entry array lets it go through the
// same helpers as the longer tables.
template <class TNet, uint32_t TNet::*AIdentO365>
constexpr TReferenceVuz<TypeEleve, TNet> ReferenceO365[1] = {
    {&TypeEleve::NumeroO365, AIdentO365, &TableVuz<&XI::XiO365>, false}};

// Generic because the active schooling has two stored types, TypeNetScolariteActive and
// TypeNetScolariteActiveAvant26. It lists just the references that both of them contain. The
// declared size must follow the number of entries.
template <class TNet>
constexpr TReferenceVuz<TypeScolariteActive, TNet> ReferencesScolariteActive[3] = {
    {&TypeScolariteActive::NumeroMEF, &TNet::IdentMEF, &TableVuz<&XI::XiMEF>, false},
    {&TypeScolariteActive::NumeroRegimeEleve, &TNet::IdentRegimeEleve,
     &TableVuz<&XI::XiRegimeEleve>, false},
    {&TypeScolariteActive::NumeroStatutEleve, &TNet::IdentStatutEleve,
     &TableVuz<&XI::XiStatutEleve>, false}};

// Kept apart from the table above because TypeNetScolariteActiveAvant26 has no
// IdentAutorisationSortie, so that template would not compile for it. The final true marks the
// reference as required; false, as in the entries above, lets it be 0.
constexpr TReferenceVuz<TypeScolariteActive, TypeNetScolariteActive> ReferenceAutorisation[1] = {
    {&TypeScolariteActive::NumeroAutorisationSortie,
     &TypeNetScolariteActive::IdentAutorisationSortie, &TableVuz<&XI::XiAutorisationSortie>, true}};

// Needs no template parameter, unlike the active schooling: all four layouts embed the same
// TypeNetScolaritePrecedente.
constexpr TReferenceVuz<TypeScolaritePrecedente, TypeNetScolaritePrecedente>
    ReferencesScolaritePrecedente[3] = {
        {&TypeScolaritePrecedente::NumeroMEF, &TypeNetScolaritePrecedente::IdentMEF,
         &TableVuz<&XI::XiMEF>, false},
        {&TypeScolaritePrecedente::NumeroStatutEleve, &TypeNetScolaritePrecedente::IdentStatutEleve,
         &TableVuz<&XI::XiStatutEleve>, false},
        {&TypeScolaritePrecedente::NumeroEtablissement,
         &TypeNetScolaritePrecedente::IdentEtablissement, &TableVuz<&XI::XiEtablissement>, false}};

// Both sides are called NumeroMEF, but the stored one is an identifier. It must go through this
// entry and not be copied as a plain field.
constexpr TReferenceVuz<TypeScolaritePrevisionnelle, TypeNetScolaritePrevisionnelle>
    ReferenceScolaritePrevisionnelle[1] = {{&TypeScolaritePrevisionnelle::NumeroMEF,
                                            &TypeNetScolaritePrevisionnelle::NumeroMEF,
                                            &TableVuz<&XI::XiMEF>, false}};

// The plain fields every layout stores under their own names, either way.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    // Serves both directions because the two sides give these fields the same names. The template
    // is instantiated for all four layouts, so a field that one of them lacks cannot be added
    // here: NomDeNaissance, InterdictionReponseMessage and AccesEspaceEleve are left to the
    // converters for that reason.
    CopierIdentiteEleve(ADe, AVers);
    // The schooling sub-records are copied member by member and not assigned whole, as they mix
    // plain values with references that need translating.
    AVers.ScolariteActive.Redoublant = ADe.ScolariteActive.Redoublant;
    AVers.ScolariteActive.DateDebutScolarite = ADe.ScolariteActive.DateDebutScolarite;
    AVers.ScolariteActive.DateFinScolarite = ADe.ScolariteActive.DateFinScolarite;
    AVers.ScolaritePrecedente.DateDebutScolarite = ADe.ScolaritePrecedente.DateDebutScolarite;
    AVers.ScolaritePrecedente.DateFinScolarite = ADe.ScolaritePrecedente.DateFinScolarite;
    AVers.ScolaritePrecedente.NomClasse = ADe.ScolaritePrecedente.NomClasse;
    AVers.DateEntreeEtablissement = ADe.DateEntreeEtablissement;
    AVers.DateSortieEtablissement = ADe.DateSortieEtablissement;
    AVers.InfoParents = ADe.InfoParents;
    AVers.AdhesionTransport = ADe.AdhesionTransport;
    AVers.RegimeHebdomadaire = ADe.RegimeHebdomadaire;
    AVers.Appel = ADe.Appel;
    AVers.RencontresSepareesDesResponsables = ADe.RencontresSepareesDesResponsables;
    AVers.APER = ADe.APER;
    AVers.DateAPER = ADe.DateAPER;
    AVers.ASSR1 = ADe.ASSR1;
    AVers.DateASSR1 = ADe.DateASSR1;
    AVers.ASSR2 = ADe.ASSR2;
    AVers.DateASSR2 = ADe.DateASSR2;
    AVers.APS = ADe.APS;
    AVers.DateAPS = ADe.DateAPS;
    AVers.PSC1 = ADe.PSC1;
    AVers.DatePSC1 = ADe.DatePSC1;
    // The stored number has a record type of its own, so its two parts are copied one at a time.
    AVers.NumeroSecuriteSociale.Numero = ADe.NumeroSecuriteSociale.Numero;
    AVers.NumeroSecuriteSociale.Cle = ADe.NumeroSecuriteSociale.Cle;
    AVers.PoliceAssurance = ADe.PoliceAssurance;
    AVers.NomDivisionGEP = ADe.NomDivisionGEP;
    AVers.IdentSconet = ADe.IdentSconet;
    AVers.NumeroDansEtablissement = ADe.NumeroDansEtablissement;
    AVers.IdPrv = ADe.IdPrv;
    AVers.DateModifSconet = ADe.DateModifSconet;
    AVers.CotisationMutuelle = ADe.CotisationMutuelle;
    AVers.NumeroChambre = ADe.NumeroChambre;
    AVers.Dortoir = ADe.Dortoir;
    AVers.IdentifiantSelf = ADe.IdentifiantSelf;
    AVers.DateImportSiecle = ADe.DateImportSiecle;
    AVers.ModificationsSiecle = ADe.ModificationsSiecle;
}

// Takes the forecast sub-records and not the whole pupil, because TypeNetEleveAvant26 has none and
// is never passed here. The level is left out, as it is a reference.
template <class A, class B> void CopierPrevisionnelle(const A &ADe, B &AVers) {
    AVers.Redoublant = ADe.Redoublant;
    AVers.NiveauScolaire = ADe.NiveauScolaire;
    AVers.Comportement = ADe.Comportement;
    AVers.Absenteisme = ADe.Absenteisme;
}

// What every layout reads alike: the plain fields, the references of the whole record and of
// the sub-records but the exit authorisation.
template <class TNet, uint32_t TNet::*AIdentO365>
void LireEleve(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
               TypeEleve &AArticle) {
    CopierCommun(ANet, AArticle);
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesEleve<TNet>);
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferenceO365<TNet, AIdentO365>);
    // One table is enough for the birth references, since every layout embeds
    // TypeNetInfoNaissance.
    LireReferencesVuz(AForme, AErreurs, ANet.InfoNaissance, AArticle.InfoNaissance,
                      ReferencesNaissance);
    // The table follows the type of the layout's own sub-record: TypeNetEleveAvant26 gets the one
    // built on TypeNetScolariteActiveAvant26, the others the one built on TypeNetScolariteActive.
    LireReferencesVuz(
        AForme, AErreurs, ANet.ScolariteActive, AArticle.ScolariteActive,
        ReferencesScolariteActive<std::remove_cvref_t<decltype(ANet.ScolariteActive)>>);
    LireReferencesVuz(AForme, AErreurs, ANet.ScolaritePrecedente, AArticle.ScolaritePrecedente,
                      ReferencesScolaritePrecedente);
}

template <class TNet>
void LirePrevisionnelle(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                        TypeEleve &AArticle) {
    // Same two steps as for the whole record: plain values are copied, then the level's identifier
    // is translated. Callers must have a layout of 26 or later.
    CopierPrevisionnelle(ANet.ScolaritePrevisionnelle, AArticle.ScolaritePrevisionnelle);
    LireReferencesVuz(AForme, AErreurs, ANet.ScolaritePrevisionnelle,
                      AArticle.ScolaritePrevisionnelle, ReferenceScolaritePrevisionnelle);
}

// The layouts from 26 to 2017 alike: the exit authorisation of the file, the forecast schooling,
// and the pupils' space open exactly to those without a leaving date.
template <class TNet>
void LireEleveAvant2017(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                        TypeEleve &AArticle) {
    // Instantiated for TypeNetEleveAvant2017 and TypeNetEleveAvant27, which agree on IdentO365 and
    // on their sub-records. What only one of them stores stays with its own converter.
    LireEleve<TNet, &TNet::IdentO365>(AForme, AErreurs, ANet, AArticle);
    LireReferencesVuz(AForme, AErreurs, ANet.ScolariteActive, AArticle.ScolariteActive,
                      ReferenceAutorisation);
    LirePrevisionnelle(AForme, AErreurs, ANet, AArticle);
    // These layouts hold no access flag, so it is derived from the leaving date: 0 gives true, and
    // any other value gives false, even a date still to come.
    AArticle.AccesEspaceEleve = ANet.DateSortieEtablissement == 0;
}

} // namespace

void TNetEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleve &ANet,
                                   TypeEleve &AArticle, uint8_t) {
    // The shared reader leaves out the exit authorisation and the forecast schooling, as the
    // oldest layout has neither; the two calls after it complete the record.
    LireEleve<TypeNetEleve, &TypeNetEleve::IdentO365>(*this, AErreurs, ANet, AArticle);
    LireReferencesVuz(*this, AErreurs, ANet.ScolariteActive, AArticle.ScolariteActive,
                      ReferenceAutorisation);
    LirePrevisionnelle(*this, AErreurs, ANet, AArticle);
    AArticle.NomDeNaissance = ANet.NomDeNaissance;
    AArticle.InterdictionReponseMessage = ANet.InterdictionReponseMessage;
    // This layout stores the flag itself, so the leaving date plays no part: a pupil with a date
    // set can still have access, which the older layouts cannot express.
    AArticle.AccesEspaceEleve = ANet.AccesEspaceEleve;
}

void TNetEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEleve &AArticle,
                                 TypeNetEleve &ANet, uint8_t, uint32_t) {
    // Resets the whole destination first, so that nothing from an earlier use of the record can
    // reach storage through a member that the steps below leave alone.
    ANet = TypeNetEleve{};
    CopierCommun(AArticle, ANet);
    CopierPrevisionnelle(AArticle.ScolaritePrevisionnelle, ANet.ScolaritePrevisionnelle);
    ANet.NomDeNaissance = AArticle.NomDeNaissance;
    ANet.InterdictionReponseMessage = AArticle.InterdictionReponseMessage;
    ANet.AccesEspaceEleve = AArticle.AccesEspaceEleve;
    // Each call from here on mirrors one made when reading, with the same table. A reference added
    // to a table is thus handled both ways, but a new table needs a call in both converters.
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesEleve<TypeNetEleve>);
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet,
                        ReferenceO365<TypeNetEleve, &TypeNetEleve::IdentO365>);
    EcrireReferencesVuz(*this, AErreurs, AArticle.InfoNaissance, ANet.InfoNaissance,
                        ReferencesNaissance);
    EcrireReferencesVuz(*this, AErreurs, AArticle.ScolariteActive, ANet.ScolariteActive,
                        ReferencesScolariteActive<TypeNetScolariteActive>);
    EcrireReferencesVuz(*this, AErreurs, AArticle.ScolariteActive, ANet.ScolariteActive,
                        ReferenceAutorisation);
    EcrireReferencesVuz(*this, AErreurs, AArticle.ScolaritePrecedente, ANet.ScolaritePrecedente,
                        ReferencesScolaritePrecedente);
    EcrireReferencesVuz(*this, AErreurs, AArticle.ScolaritePrevisionnelle,
                        ANet.ScolaritePrevisionnelle, ReferenceScolaritePrevisionnelle);
}

void TNetEleveAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetEleveAvant2017 &ANet, TypeEleve &AArticle,
                                            uint8_t) {
    // Completed by the two fields that this layout stores and TypeNetEleveAvant27 does not. The
    // two options and IDKiosque are left unread.
    LireEleveAvant2017(*this, AErreurs, ANet, AArticle);
    AArticle.NomDeNaissance = ANet.NomDeNaissance;
    AArticle.InterdictionReponseMessage = ANet.InterdictionReponseMessage;
}

void TNetEleveAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveAvant27 &ANet,
                                          TypeEleve &AArticle, uint8_t) {
    LireEleveAvant2017(*this, AErreurs, ANet, AArticle);
    // The layout has no such field, so the value is set explicitly and does not depend on what
    // AArticle held before.
    AArticle.InterdictionReponseMessage = false;
    // The article receives no partner identifier; the stored text is passed on separately, tagged
    // as belonging to a pupil.
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Eleve);
}

TPtr<IErreur> TNetEleveAvant26::AvantLectureTable() {
    // The inherited preparation runs first, and its errors are what this method returns; the step
    // below adds none to them.
    TPtr<IErreur> erreurs = TNetViVurTypeAncien::AvantLectureTable();
    // Must come before the rows are converted, because each of them asks XiAutorisationSortie for
    // the yearly authorisation. Without a base the step is skipped.
    if (BaseXi()) BaseXi()->TraiterArticlesInitiaux(TXiAutorisationSortie::ClassType(), false);
    return erreurs;
}

void TNetEleveAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveAvant26 &ANet,
                                          TypeEleve &AArticle, uint8_t) {
    // IdentVeziDaz is passed where the later layouts pass IdentO365. The exit authorisation and
    // the forecast schooling are not read, as the record has no fields for them.
    LireEleve<TypeNetEleveAvant26, &TypeNetEleveAvant26::IdentVeziDaz>(*this, AErreurs, ANet,
                                                                       AArticle);
    // The older exit regimes are not kept: every pupil gets the yearly authorisation.
    AArticle.ScolariteActive.NumeroAutorisationSortie =
        BaseViVur() && BaseViVur()->XiAutorisationSortie
            ? BaseViVur()->XiAutorisationSortie->AutorisationAnnuelle()
            : 0;
    // Same rule as in LireEleveAvant2017, repeated because this layout cannot go through that
    // helper.
    AArticle.AccesEspaceEleve = ANet.DateSortieEtablissement == 0;
    AArticle.InterdictionReponseMessage = false;
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Eleve);
}

// Each bound is exclusive and the current layout is the fallback. For example 25 is below 26 and
// takes TNetEleveAvant26, 26 takes TNetEleveAvant27, 27 takes TNetEleveAvant2017, and 2017 takes
// TNetEleve. The last argument of the creation turns enciphering on from 27, so it changes at the
// same bound as the second layout. The empty minimum version sets no lower limit.
TNetXi *TInstanciateurEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net = ABase.CreerNetTable(ChoisirForme(version,
                                                   {{{26}, ClasseNetXi<TNetEleveAvant26>()},
                                                    {{27}, ClasseNetXi<TNetEleveAvant27>()},
                                                    {{2017}, ClasseNetXi<TNetEleveAvant2017>()}},
                                                   ClasseNetXi<TNetEleve>()),
                                      TXiEleve::ClassType(), QStringLiteral("ELEVE"), {}, ATaille,
                                      AOption, !(version < TypeVersion{27}));
    // Creation may give no table, in which case there is nothing to attach to and null is
    // returned. Otherwise the action is in place before the caller receives the table.
    if (net) AttacherActionIdPartenaire(ABase, net);
    return net;
}
