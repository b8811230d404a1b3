/*
 * Converts the records of pupils' guardians between memory and four stored layouts, one current
 * and three older. Instancier picks the layout from the base's version, and that class then
 * converts each row. All four readers pass through LireResponsable for what the layouts share,
 * then add what their own layout holds; the two oldest also hand on a partner identifier. Writing
 * is defined here for the current layout alone.
 */
#include "stored/familles/NetResponsable.h"

#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"

#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"
#include "school/lieux/Coordonnees.h"
#include "school/tables/O365.h"

#include "data/net/NetBase.h"

namespace {

// The references every layout holds under the same names; the cloud account apart, as the
// oldest layout names it otherwise.
template <class TNet>
constexpr TReferenceVuz<TypeResponsable, TNet> ReferencesResponsable[8] = {
    {&TypeResponsable::NumeroSituation, &TNet::IdentSituation, &TableVuz<&TBaseViVur::XiSituation>,
     false},
    {&TypeResponsable::NumeroCivilite, &TNet::IdentCivilite, &TableVuz<&TBaseViVur::XiCivilite>,
     false},
    {&TypeResponsable::NumeroProfession, &TNet::IdentProfession,
     &TableVuz<&TBaseViVur::XiProfession>, false},
    {&TypeResponsable::NumeroAuthentifiant, &TNet::IdentAuthentifiant,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, true},
    {&TypeResponsable::NumeroAuthentifiantENT, &TNet::IdentAuthentifiantENT,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, true},
    {&TypeResponsable::NumeroAuthentifiantCAS, &TNet::IdentAuthentifiantCAS,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, false},
    {&TypeResponsable::NumeroAuthentifiantImportENT, &TNet::IdentAuthentifiantImportENT,
     &TableVuz<&TBaseViVur::XiAuthentifiant>, false},
    {&TypeResponsable::NumeroCoordonnees, &TNet::IdentCoordonnees,
     &TableVuz<&TBaseViVur::XiCoordonnees>, false}};

// The member pointer lets one table serve differing field names: IdentO365 in three layouts,
// IdentVeziDaz in the oldest.
template <class TNet, uint32_t TNet::*AIdentO365>
constexpr TReferenceVuz<TypeResponsable, TNet> ReferenceO365[1] = {
    {&TypeResponsable::NumeroO365, AIdentO365, &TableVuz<&TBaseViVur::XiO365>, false}};

// The plain fields every layout stores under their own names, either way.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    // A field belongs here only if the memory record and all four layouts have it under one name,
    // since the template is used with each of them. NomDeNaissance is therefore left to the
    // callers that have it.
    AVers.Ident = ADe.Ident;
    AVers.Nom = ADe.Nom;
    AVers.Prenoms = ADe.Prenoms;
    AVers.IdPrv = ADe.IdPrv;
    AVers.DestinataireInfosGenerales = ADe.DestinataireInfosGenerales;
    AVers.NbEnfantsACharge = ADe.NbEnfantsACharge;
    AVers.NbEnfantsSecondDegre = ADe.NbEnfantsSecondDegre;
    AVers.NbEnfantsEtablissement = ADe.NbEnfantsEtablissement;
    AVers.IdentSconet = ADe.IdentSconet;
    AVers.DateImportSiecle = ADe.DateImportSiecle;
    AVers.ModificationsSiecle = ADe.ModificationsSiecle;
}

// What every layout reads alike; the fields a layout lacks keep the fresh record's values
// unless the caller sets them.
template <class TNet, uint32_t TNet::*AIdentO365>
void LireResponsable(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                     TypeResponsable &AArticle, uint8_t AFlag) {
    CopierCommun(ANet, AArticle);
    // These four fields are not read from every layout, so they get a known value first. Callers
    // must set their own fields after this function, or these lines would wipe them: the current
    // layout's birth date would end as 0.
    AArticle.DateNaissance = 0;
    AArticle.NumeroInsee.clear();
    AArticle.EstMembreDuCA = false;
    AArticle.InterdictionReponseMessage = false;
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferencesResponsable<TNet>);
    LireReferencesVuz(AForme, AErreurs, ANet, AArticle, ReferenceO365<TNet, AIdentO365>);
    // Only flag 0 marks the record as extracted; with another flag EstExtrait keeps the value it
    // had.
    if (AFlag == 0) AArticle.EstExtrait = true;
}

} // namespace

void TNetResponsable::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetResponsable &ANet,
                                         TypeResponsable &AArticle, uint8_t AFlag) {
    LireResponsable<TypeNetResponsable, &TypeNetResponsable::IdentO365>(*this, AErreurs, ANet,
                                                                        AArticle, AFlag);
    // These come after the shared reading, which has just reset all of them but the birth name.
    AArticle.NomDeNaissance = ANet.NomDeNaissance;
    AArticle.DateNaissance = ANet.DateNaissance;
    AArticle.NumeroInsee = ANet.NumeroInsee;
    AArticle.InterdictionReponseMessage = ANet.InterdictionReponseMessage;
    AArticle.EstMembreDuCA = ANet.EstMembreDuCA;
}

void TNetResponsable::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeResponsable &AArticle,
                                       TypeNetResponsable &ANet, uint8_t, uint32_t) {
    // Mirrors the reading: the shared fields, then those of the current layout, then the
    // references. A field added to one direction needs its line in the other, or it does not
    // survive being stored and read again.
    CopierCommun(AArticle, ANet);
    ANet.NomDeNaissance = AArticle.NomDeNaissance;
    ANet.DateNaissance = AArticle.DateNaissance;
    ANet.NumeroInsee = AArticle.NumeroInsee;
    ANet.InterdictionReponseMessage = AArticle.InterdictionReponseMessage;
    ANet.EstMembreDuCA = AArticle.EstMembreDuCA;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet, ReferencesResponsable<TypeNetResponsable>);
    // The cloud account has its own list, so it needs this second call; the eight common
    // references do not include it.
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet,
                        ReferenceO365<TypeNetResponsable, &TypeNetResponsable::IdentO365>);
}

void TNetResponsableAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetResponsableAvant2017 &ANet,
                                                  TypeResponsable &AArticle, uint8_t AFlag) {
    LireResponsable<TypeNetResponsableAvant2017, &TypeNetResponsableAvant2017::IdentO365>(
        *this, AErreurs, ANet, AArticle, AFlag);
    // This layout adds just the birth name and the refusal of message replies. Birth date,
    // insurance number and council membership keep the reset values 0, empty and false.
    AArticle.NomDeNaissance = ANet.NomDeNaissance;
    AArticle.InterdictionReponseMessage = ANet.InterdictionReponseMessage;
}

void TNetResponsableAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetResponsableAvant27 &ANet,
                                                TypeResponsable &AArticle, uint8_t AFlag) {
    LireResponsable<TypeNetResponsableAvant27, &TypeNetResponsableAvant27::IdentO365>(
        *this, AErreurs, ANet, AArticle, AFlag);
    // The partner identifier has no field set in the memory record here; it is handed on with the
    // role of guardian, for the action that Instancier attaches to the table.
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Responsable);
}

void TNetResponsableAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetResponsableAvant26 &ANet,
                                                TypeResponsable &AArticle, uint8_t AFlag) {
    // The oldest layout differs from the next in the name of its cloud account field, which is why
    // another member pointer is given.
    LireResponsable<TypeNetResponsableAvant26, &TypeNetResponsableAvant26::IdentVeziDaz>(
        *this, AErreurs, ANet, AArticle, AFlag);
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Responsable);
}

TNetXi *TInstanciateurResponsable::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // The bounds rise and each form is named after the version it precedes: a version between 26
    // and 27 takes TNetResponsableAvant27, and a version past 2017 the current form. The last
    // argument follows the version too, false below 27 and true from 27 on.
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{26}, ClasseNetXi<TNetResponsableAvant26>()},
                                          {{27}, ClasseNetXi<TNetResponsableAvant27>()},
                                          {{2017}, ClasseNetXi<TNetResponsableAvant2017>()}},
                                         ClasseNetXi<TNetResponsable>()),
                            TXiResponsable::ClassType(), QStringLiteral("RESPONSABLE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {11, 0, 0, 0}}}),
                            ATaille, AOption, !(version < TypeVersion{27}));
    // Creation may give no table, and the action needs one to be attached to.
    if (net) AttacherActionIdPartenaire(ABase, net);
    return net;
}
