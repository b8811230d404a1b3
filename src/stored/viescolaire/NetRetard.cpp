/*
 * Carries a lateness row between its stored record and the article in memory. Plain fields are
 * copied as they are, while references are stored as idents and held in memory as table numbers,
 * so they go through a translation in each direction. LireCommun does the part of reading that
 * both stored forms share, and each ConvertirDepuisNet then settles who recorded the row. Only the
 * current form is converted back for writing. TInstanciateurRetard picks the form from the version
 * of the base when the table is created.
 */
#include "stored/viescolaire/NetRetard.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// Text handed to the genre translations of both directions below, along with the error list.
TAV_RESSOURCE(NetRetard, RS_Individu, "individu")

namespace {

// Takes a pointer to member so that one helper serves every table of the school base. Without a
// base it returns a null table instead of dereferencing, and the translation call receives that
// null.
template <class TXi> const TXi *TableEcole(const TNetViVur &ATable, TXi *TBaseViVur::*AMembre) {
    return ATable.BaseViVur() ? ATable.BaseViVur()->*AMembre : nullptr;
}

// Every field but who recorded it.
template <class TNet>
void LireCommun(const TNetViVur &T, TPtr<IErreur> &E, const TNet &N, TypeRetard &A) {
    // Binds the table's net object and the error list once, so that each reference below states
    // only its table, its ident and whether it must be present.
    auto lire = [&](const TXiClientServeur_ *ATable, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ATable, AIdent, AObligatoire, &T, E);
    };
    A.Ident = N.Ident;
    A.Place = N.Place;
    // The pupil and the two reasons are the required references; letters, SMS templates and the
    // punishment pass false because a row may have none.
    A.NumeroEleve = lire(TableEcole(T, &TBaseViVur::XiEleve), N.IdentEleve, true);
    A.NumeroMotif = lire(TableEcole(T, &TBaseViVur::XiMotifRetard), N.IdentMotif, true);
    A.Regle = N.Regle;
    A.NumeroLettreType = lire(TableEcole(T, &TBaseViVur::XiLettreType), N.IdentLettreType, false);
    A.EnvoyerLettre = N.EnvoyerLettre;
    A.NumeroSMSType = lire(TableEcole(T, &TBaseViVur::XiSMSType), N.IdentSMSType, false);
    A.NumeroLettreTypeEntreprise =
        lire(TableEcole(T, &TBaseViVur::XiLettreType), N.IdentLettreTypeEntreprise, false);
    A.EnvoyerLettreEntreprise = N.EnvoyerLettreEntreprise;
    A.DateEcheance = N.DateEcheance;
    A.EnvoyerSMS = N.EnvoyerSMS;
    A.Duree = N.Duree;
    A.Justification = N.Justification;
    A.NumeroPunition = lire(TableEcole(T, &TBaseViVur::XiPunition), N.IdentPunition, false);
    // The parents' reason is looked up in the same table as the school's own reason, so both
    // numbers index XiMotifRetard.
    A.NumeroMotifParent = lire(TableEcole(T, &TBaseViVur::XiMotifRetard), N.IdentMotifParent, true);
    A.MotifRecevable = N.MotifRecevable;
    A.NumeroSMSTypeEntreprise =
        lire(TableEcole(T, &TBaseViVur::XiSMSType), N.IdentSMSTypeEntreprise, false);
}

} // namespace

void TNetRetard::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRetard &ANet,
                                    TypeRetard &AArticle, uint8_t) {
    // Fills everything but NumeroIndividu and GenreIndividu, which must be set here because the
    // two stored forms keep the author differently.
    LireCommun(*this, AErreurs, ANet, AArticle);
    // The administration names nobody; no one named is the administration.
    AArticle.NumeroIndividu =
        ANet.GenreIndividu == GIA_Administratif
            ? 0
            : TraduireIdentGenreEnNumero<TypeGenreIndividuAuteur>(
                  ANet.GenreIndividu, ANet.IdentIndividu, false,
                  ChargerChaineRessourceTraduite(NetRetard_RS_Individu), AErreurs);
    // The test is on the stored ident, not on the translated number. Genre GIA_Professeur with
    // ident 0 becomes GIA_Administratif, while with ident 12 it stays GIA_Professeur whatever
    // number the translation gave.
    AArticle.GenreIndividu = ANet.IdentIndividu ? ANet.GenreIndividu : GIA_Administratif;
}

void TNetRetard::ConvertirVersNet(TPtr<IErreur> &E, const TypeRetard &A, TypeNetRetard &N, uint8_t,
                                  uint32_t) {
    // Mirror of lire in LireCommun: number to ident, with the same required flags field by field.
    // A flag changed on one side has to be changed on the other.
    auto ecrire = [&](const TXiClientServeur_ *ATable, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ATable, ANumero, AObligatoire, this, E);
    };
    const TNetViVur &T = *this;
    N.Ident = A.Ident;
    N.Place = A.Place;
    N.IdentEleve = ecrire(TableEcole(T, &TBaseViVur::XiEleve), A.NumeroEleve, true);
    N.IdentMotif = ecrire(TableEcole(T, &TBaseViVur::XiMotifRetard), A.NumeroMotif, true);
    N.Regle = A.Regle;
    N.IdentLettreType = ecrire(TableEcole(T, &TBaseViVur::XiLettreType), A.NumeroLettreType, false);
    N.EnvoyerLettre = A.EnvoyerLettre;
    N.IdentLettreTypeEntreprise =
        ecrire(TableEcole(T, &TBaseViVur::XiLettreType), A.NumeroLettreTypeEntreprise, false);
    N.EnvoyerLettreEntreprise = A.EnvoyerLettreEntreprise;
    N.DateEcheance = A.DateEcheance;
    N.IdentSMSType = ecrire(TableEcole(T, &TBaseViVur::XiSMSType), A.NumeroSMSType, false);
    N.EnvoyerSMS = A.EnvoyerSMS;
    N.Duree = A.Duree;
    // The administration is written as ident 0 without any lookup, since it has no table.
    N.IdentIndividu = A.GenreIndividu == GIA_Administratif
                          ? 0
                          : TraduireNumeroGenreEnIdent<TypeGenreIndividuAuteur>(
                                A.GenreIndividu, A.NumeroIndividu, false,
                                ChargerChaineRessourceTraduite(NetRetard_RS_Individu), E);
    // Must come after IdentIndividu is computed: an author that ends up with ident 0 is stored as
    // the administration, which keeps genre and ident consistent in the row.
    N.GenreIndividu = N.IdentIndividu ? A.GenreIndividu : GIA_Administratif;
    N.Justification = A.Justification;
    N.IdentPunition = ecrire(TableEcole(T, &TBaseViVur::XiPunition), A.NumeroPunition, false);
    N.IdentMotifParent =
        ecrire(TableEcole(T, &TBaseViVur::XiMotifRetard), A.NumeroMotifParent, true);
    N.MotifRecevable = A.MotifRecevable;
    N.IdentSMSTypeEntreprise =
        ecrire(TableEcole(T, &TBaseViVur::XiSMSType), A.NumeroSMSTypeEntreprise, false);
}

void TNetRetardVuzAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetRetardVuzAvant26 &ANet,
                                              TypeRetard &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // This form holds no genre, so the ident is looked up directly among the teachers and may be
    // absent.
    AArticle.NumeroIndividu = TraduireIdentEnNumero(TableEcole(*this, &TBaseViVur::XiProfesseur),
                                                    ANet.IdentProfesseur, false, this, AErreurs);
    // The genre is deduced from the translated number: a teacher found gives GIA_Professeur, and
    // number 0 gives GIA_Administratif.
    AArticle.GenreIndividu = AArticle.NumeroIndividu ? GIA_Professeur : GIA_Administratif;
}

TNetXi *TInstanciateurRetard::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 is read through TNetRetardVuzAvant26, one at 26 or later through TNetRetard.
    // Both feed the same TXiRetard table, so the rest of the program sees a single article type.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetRetardVuzAvant26>()}},
                     ClasseNetXi<TNetRetard>()),
        TXiRetard::ClassType(), QStringLiteral("RETARD"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
