/*
 * Converts sent SMS between stored rows and records in memory, turning stored idents into table
 * numbers on reading and back on writing. TNetSMSEnvoyeCP handles the common fields and the SMS
 * type, and calls a hook that TNetSMSEnvoye overrides for the target and the recipient, whose
 * tables depend on the genres stored beside them. Bases below 26 are read through
 * TNetSMSEnvoyeVuzAvant26_0_0, which derives the state from a code. Instancier picks the form when
 * the table is created.
 */
#include "stored/communication/NetSMSEnvoye.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/SMSType.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

namespace {

// A nil base gives a nil table instead of a failed call, so callers can pass BaseXi() without
// testing it first.
TXiClientServeur_ *TableDeClasseSMS(TBaseXi *ABase, TClass AClasse) {
    return ABase ? ABase->TableDeClasseOuDerivee(AClasse) : nullptr;
}

// Every field but the references and the state, in either direction.
template <class A, class B> void CopierSMSEnvoye(const A &ADe, B &AVers) {
    // One template serves both directions and both stored forms, which holds as long as these
    // fields keep the same names in all three records. The state stays outside because the older
    // row has CodeEtat26 and no Etat; the references stay outside because they need a table to be
    // translated.
    AVers.Ident = ADe.Ident;
    AVers.DvSMID = ADe.DvSMID;
    AVers.DateEnvoi = ADe.DateEnvoi;
    AVers.GenreCible_ = ADe.GenreCible_;
    AVers.NomCible = ADe.NomCible;
    AVers.NomClasseCible = ADe.NomClasseCible;
    AVers.GenreDestinataire_ = ADe.GenreDestinataire_;
    AVers.NomDestinataire = ADe.NomDestinataire;
    AVers.TelDestinataire = ADe.TelDestinataire;
    AVers.LibelleSMSType = ADe.LibelleSMSType;
    AVers.Texte = ADe.Texte;
    AVers.Erreur = ADe.Erreur;
    AVers.Cout = ADe.Cout;
    AVers.ProduitEnvoyeur = ADe.ProduitEnvoyeur;
    AVers.EstExtrait = ADe.EstExtrait;
    AVers.Categorie_ = ADe.Categorie_;
}

// Finds the table from the genre, then translates the ident into a number of that table. A genre
// without a table gives 0 and leaves AErreurs untouched, whatever AIdent holds.
uint32_t LireIndividuSMS(const TNetXi &ANet, int32_t AGenre, uint32_t AIdent,
                         TPtr<IErreur> &AErreurs) {
    TXiClientServeur_ *t = TableIndividuSMS(ANet.BaseXi(), AGenre);
    return t ? TraduireIdentEnNumero(t, AIdent, false, &ANet, AErreurs) : 0;
}

// The reverse of LireIndividuSMS, with the same rule: without a table for the genre, the stored
// ident is 0 whatever ANumero holds.
uint32_t EcrireIndividuSMS(const TNetXi &ANet, int32_t AGenre, uint32_t ANumero,
                           TPtr<IErreur> &AErreurs) {
    TXiClientServeur_ *t = TableIndividuSMS(ANet.BaseXi(), AGenre);
    return t ? TraduireNumeroEnIdent(t, ANumero, false, &ANet, AErreurs) : 0;
}

} // namespace

TypeEtatSMS EtatSMSDeCode26(int32_t ACode) {
    // Codes -3 and 4 lead to two different states, ES_Inconnu and ES_SMSInconnu, and must not be
    // merged. A code with no case, such as -1 or 9, becomes ES_ErreurInconnue, so an unexpected
    // value does not stop the reading.
    switch (ACode) {
    case -3: return ES_Inconnu;
    case 0: return ES_NonEnvoye;
    case 1: return ES_SMSEnAttente;
    case 2: return ES_SMSEnvoye;
    case 3: return ES_SMSRecu;
    case 4: return ES_SMSInconnu;
    case 5: return ES_SMSRejeteAvantEnvoi;
    case 6: return ES_SMSAbandonne;
    case 7: return ES_DestinataireInjoignable;
    case 8: return ES_EnErreur;
    default: return ES_ErreurInconnue;
    }
}

TXiClientServeur_ *TableIndividuSMS(TBaseXi *ABase, int32_t AGenre) {
    // The cast drops the upper bits: GI_Eleve + 256 selects the pupils' table just as GI_Eleve
    // does. CopierSMSEnvoye still carries the whole genre across.
    switch (uint8_t(AGenre)) {
    case GI_Professeur: return TableDeClasseSMS(ABase, TXiProfesseur::ClassType());
    case GI_Responsable: return TableDeClasseSMS(ABase, TXiResponsable::ClassType());
    case GI_Eleve: return TableDeClasseSMS(ABase, TXiEleve::ClassType());
    case GI_Personnel: return TableDeClasseSMS(ABase, TXiPersonnel::ClassType());
    case GI_MaitreDeStage: return TableDeClasseSMS(ABase, TXiMaitreDeStage::ClassType());
    case GI_IPR: return TableDeClasseSMS(ABase, TXiInspecteurPedagogique::ClassType());
    default: return nullptr;
    }
}

// The SMS type table is looked up once here and kept, so the conversions do not search for it at
// each article. The base class is initialised first, which is what allows BaseXi() to be called in
// the initialiser of FSMSTypes.
TNetSMSEnvoyeCP::TNetSMSEnvoyeCP(const TParametresNetXi &AParametres)
    : TNetXiTransType(AParametres),
      FSMSTypes(TableDeClasseSMS(BaseXi(), TXiSMSTypeCP::ClassType())) {}

void TNetSMSEnvoyeCP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSMSEnvoyeCP &ANet,
                                         TypeSMSEnvoyeCP &AArticle, uint8_t) {
    // The hook runs before the copy, so an override must take the genres from ANet: those of
    // AArticle are not set yet.
    ConvertirCibleEtDestinataireDepuisNet(AErreurs, ANet, AArticle);
    CopierSMSEnvoye(ANet, AArticle);
    AArticle.CodeEtat = ANet.CodeEtat;
    AArticle.Etat = ANet.Etat;
    AArticle.NumeroSMSType =
        TraduireIdentEnNumero(FSMSTypes, ANet.IdentSMSType, false, this, AErreurs);
}

void TNetSMSEnvoyeCP::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSMSEnvoyeCP &AArticle,
                                       TypeNetSMSEnvoyeCP &ANet, uint8_t, uint32_t) {
    // As on reading, the hook comes before the copy; here the genres have to come from AArticle,
    // since ANet has not received them.
    ConvertirCibleEtDestinataireVersNet(AErreurs, AArticle, ANet);
    CopierSMSEnvoye(AArticle, ANet);
    ANet.CodeEtat = AArticle.CodeEtat;
    ANet.Etat = AArticle.Etat;
    ANet.IdentSMSType =
        TraduireNumeroEnIdent(FSMSTypes, AArticle.NumeroSMSType, false, this, AErreurs);
}

void TNetSMSEnvoye::ConvertirCibleEtDestinataireDepuisNet(TPtr<IErreur> &AErreurs,
                                                          const TypeNetSMSEnvoyeCP &ANet,
                                                          TypeSMSEnvoyeCP &AArticle) {
    // Each person goes through the table of his own genre, so a guardian can be the recipient of
    // an SMS whose target is a pupil.
    AArticle.NumeroDestinataire =
        LireIndividuSMS(*this, ANet.GenreDestinataire_, ANet.IdentDestinataire, AErreurs);
    AArticle.NumeroCible = LireIndividuSMS(*this, ANet.GenreCible_, ANet.IdentCible, AErreurs);
}

void TNetSMSEnvoye::ConvertirCibleEtDestinataireVersNet(TPtr<IErreur> &AErreurs,
                                                        const TypeSMSEnvoyeCP &AArticle,
                                                        TypeNetSMSEnvoyeCP &ANet) {
    ANet.IdentDestinataire = EcrireIndividuSMS(*this, AArticle.GenreDestinataire_,
                                               AArticle.NumeroDestinataire, AErreurs);
    ANet.IdentCible =
        EcrireIndividuSMS(*this, AArticle.GenreCible_, AArticle.NumeroCible, AErreurs);
}

void TNetSMSEnvoyeVuzAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetSMSEnvoyeVuzAvant26_0_0 &ANet,
                                                     TypeSMSEnvoyeCP &AArticle, uint8_t) {
    // This form has no hook: it copies first, then translates the target, the recipient and the
    // SMS type itself. The type table is fetched from BaseViVur() at each article, and is nil when
    // there is no such base.
    CopierSMSEnvoye(ANet, AArticle);
    AArticle.NumeroCible = LireIndividuSMS(*this, ANet.GenreCible_, ANet.IdentCible, AErreurs);
    AArticle.NumeroDestinataire =
        LireIndividuSMS(*this, ANet.GenreDestinataire_, ANet.IdentDestinataire, AErreurs);
    AArticle.NumeroSMSType = TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiSMSType : nullptr,
                                                   ANet.IdentSMSType, false, this, AErreurs);
    // The single stored code fills two fields: it is kept as it is and also translated. A stored 2
    // gives CodeEtat 2 and Etat ES_SMSEnvoye; a stored 12 gives CodeEtat 12 and Etat
    // ES_ErreurInconnue.
    AArticle.CodeEtat = ANet.CodeEtat26;
    AArticle.Etat = EtatSMSDeCode26(ANet.CodeEtat26);
}

TNetXi *TInstanciateurSMSEnvoye::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 gets the older form and one at 26 the current form. As a Dizudo base holds the
    // table from 20, its versions 20 to 25 are read through the older form.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetSMSEnvoyeVuzAvant26_0_0>()}},
                     ClasseNetXi<TNetSMSEnvoye>()),
        TXiSMSEnvoye::ClassType(), QStringLiteral("SMSENVOYE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
