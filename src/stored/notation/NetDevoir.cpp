/*
 * Converts tests between stored rows and records in memory, for the current layout and three older
 * ones, and marks the tests changed in a base exchanged with the teachers' product. A read starts
 * with LireCommun, then adds the marks and the links its layout holds; this order matters because
 * LireCommun zeroes two links. Only the current form has a conversion back to a row here. Its
 * notifications end in MarquerModificationClient, which may write the row again with the flag set.
 * The factory picks the form by the version of the base.
 */
#include "stored/notation/NetDevoir.h"

#include "stored/contrats/BaseEchangeProfesseur.h"
#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/parametres/ParametresVelmar.h"

#include "data/net/NetBase.h"

namespace {

// The fields every layout holds under one name; the marks and the coefficient are the
// caller's, packed in the oldest layout.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeDevoir &AArticle, uint8_t AFlag) {
    // The base can be null; the translations below then get a null table instead of a member read
    // through a null pointer.
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.IdentifiantGUID = ANet.IdentifiantGUID;
    AArticle.NumeroService = TraduireIdentEnNumero(b ? b->XiService : nullptr, ANet.IdentService,
                                                   true, &ATable, AErreurs);
    AArticle.DateDevoir = ANet.DateDevoir;
    AArticle.NatureDevoir = ANet.NatureDevoir;
    AArticle.Verrouille = ANet.Verrouille;
    AArticle.Facultatif = ANet.Facultatif;
    AArticle.Bonus = ANet.Bonus;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.RamenerSur20 = ANet.RamenerSur20;
    AArticle.ModificationClient = ANet.ModificationClient;
    AArticle.DateCreation = ANet.DateCreation;
    AArticle.DatePublication = ANet.DatePublication;
    AArticle.DateOrigine = ANet.DateOrigine;
    // A test read from the file belongs to the whole list, not to a period's extraction.
    if (AFlag == 0) {
        // With any other flag value, the two fields keep what the caller's record held.
        AArticle.EstExtraitListe = true;
        AArticle.EstExtraitPeriode = false;
    }
    AArticle.NumeroFichierExterneCorrige = TraduireIdentEnNumero(
        b ? b->XiFichierExterne : nullptr, ANet.IdentFichierExterne, false, &ATable, AErreurs);
    AArticle.LibelleCorrige = ANet.LibelleCorrige;
    // Two layouts have no kiosk run and three have no evaluation, so both start at 0. A conversion
    // that holds them must assign them after this call, or they would be lost.
    AArticle.NumeroExecutionDevoirKiosque = 0;
    AArticle.NumeroEvaluation = 0;
}

// Plain assignments, for the three layouts whose fields already have the types TypeCoefficient and
// TypeNote. The oldest layout holds 16-bit integers that must be converted first, so it does
// without this function.
template <class TNet> void CopierNotes(const TNet &ANet, TypeDevoir &AArticle) {
    AArticle.Coefficient = ANet.Coefficient;
    AArticle.Moyenne = ANet.Moyenne;
    AArticle.EcartSup = ANet.EcartSup;
    AArticle.EcartInf = ANet.EcartInf;
    AArticle.Bareme = ANet.Bareme;
}

// Shared by the two layouts that store a kiosk run. The false makes the link optional, as a test
// need not have one.
uint32_t LireExecution(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, uint32_t AIdent) {
    TBaseViVur *b = ATable.BaseViVur();
    return TraduireIdentEnNumero(b ? b->XiExecutionDevoirKiosque : nullptr, AIdent, false, &ATable,
                                 AErreurs);
}

} // namespace

// LireCommun comes first, since it resets the kiosk run and the evaluation that are filled in
// afterwards.
void TNetDevoir::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDevoir &ANet,
                                    TypeDevoir &AArticle, uint8_t AFlag) {
    LireCommun(*this, AErreurs, ANet, AArticle, AFlag);
    CopierNotes(ANet, AArticle);
    AArticle.NumeroExecutionDevoirKiosque =
        LireExecution(*this, AErreurs, ANet.IdentExecutionDevoirKiosque);
    TBaseViVur *b = BaseViVur();
    AArticle.NumeroEvaluation = TraduireIdentEnNumero(b ? b->XiEvaluation : nullptr,
                                                      ANet.IdentEvaluation, false, this, AErreurs);
}

// Neither the flag nor the number is used, hence the unnamed parameters. The two extraction flags
// of the record are not written; a read with flag 0 sets them again.
void TNetDevoir::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDevoir &AArticle,
                                  TypeNetDevoir &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    // The reverse of the translation done on reading, with the same demands: the service is
    // required, the file, the kiosk run and the evaluation are not.
    const auto ecrire = [&](TXiClientServeur_ *ACible, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ACible, ANumero, AObligatoire, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    ANet.IdentifiantGUID = AArticle.IdentifiantGUID;
    ANet.IdentService = ecrire(b ? b->XiService : nullptr, AArticle.NumeroService, true);
    ANet.DateDevoir = AArticle.DateDevoir;
    ANet.Coefficient = AArticle.Coefficient;
    ANet.NatureDevoir = AArticle.NatureDevoir;
    ANet.Moyenne = AArticle.Moyenne;
    ANet.EcartSup = AArticle.EcartSup;
    ANet.EcartInf = AArticle.EcartInf;
    ANet.Verrouille = AArticle.Verrouille;
    ANet.Facultatif = AArticle.Facultatif;
    ANet.Bonus = AArticle.Bonus;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.Bareme = AArticle.Bareme;
    ANet.RamenerSur20 = AArticle.RamenerSur20;
    ANet.ModificationClient = AArticle.ModificationClient;
    ANet.DateCreation = AArticle.DateCreation;
    ANet.DatePublication = AArticle.DatePublication;
    ANet.DateOrigine = AArticle.DateOrigine;
    ANet.IdentFichierExterne =
        ecrire(b ? b->XiFichierExterne : nullptr, AArticle.NumeroFichierExterneCorrige, false);
    ANet.LibelleCorrige = AArticle.LibelleCorrige;
    ANet.IdentExecutionDevoirKiosque = ecrire(b ? b->XiExecutionDevoirKiosque : nullptr,
                                              AArticle.NumeroExecutionDevoirKiosque, false);
    ANet.IdentEvaluation = ecrire(b ? b->XiEvaluation : nullptr, AArticle.NumeroEvaluation, false);
}

void TNetDevoir::NotifierApresCreation(uint32_t ANumero) {
    TNetViVurType::NotifierApresCreation(ANumero);
    // A new test needs no check against the counter: true is passed whatever its identifier.
    MarquerModificationClient(ANumero, true);
}

void TNetDevoir::NotifierApresModification(uint32_t ANumero) {
    TNetViVurType::NotifierApresModification(ANumero);
    TBaseViVur *b = BaseViVur();
    // Only the number is given, so the record is fetched again to learn its identifier; it stays
    // null when the base or the table is missing.
    const TypeDevoir *d = b && b->XrEverer ? b->XrEverer->Get(ANumero) : nullptr;
    // With the origin's counter at 500, the test 500 is known and the test 501 is not. Without the
    // record or the parameters the answer is false, and the change goes unmarked.
    const bool connu = d && b->ParametresVelmar &&
                       d->Ident <= b->ParametresVelmar->GetCompteurIdentBaseDOrigine().ValeurDe(
                                       QStringLiteral("TXrEverer"));
    MarquerModificationClient(ANumero, connu);
}

void TNetDevoir::MarquerModificationClient(uint32_t ANumero, bool AConnuDeLOrigine) {
    TBaseViVur *b = BaseViVur();
    // Most of the filter is here: a test unknown to the origin, a missing base or table, or a
    // stored base that does not answer IBaseEchangeProfesseur leaves the flag as it is.
    if (!AConnuDeLOrigine || !b || !b->XrEverer || !NetBase() ||
        !Supports<IBaseEchangeProfesseur>(NetBase()))
        return;
    const TypeDevoir *d = b->XrEverer->Get(ANumero);
    // A test already marked stops here. This spares a needless write, and it also ends the chain
    // if Modifier brings the notification back to this table.
    if (!d || d->ModificationClient) return;
    // The homework service's change of the client flag: the row, through the checked write.
    TypeDevoir modifie = *d;
    // Get gives a constant record, so the flag is changed on a copy that Modifier then puts in
    // place.
    modifie.ModificationClient = true;
    b->XrEverer->Modifier(ANumero, modifie);
}

// The evaluation is not in this layout and stays at the 0 given by LireCommun.
void TNetDevoirAvant2017_0_1_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetDevoirAvant2017_0_1_0 &ANet,
                                                   TypeDevoir &AArticle, uint8_t AFlag) {
    LireCommun(*this, AErreurs, ANet, AArticle, AFlag);
    CopierNotes(ANet, AArticle);
    AArticle.NumeroExecutionDevoirKiosque =
        LireExecution(*this, AErreurs, ANet.IdentExecutionDevoirKiosque);
}

// The kiosk run and the evaluation both stay at 0, and APSABrevet is not carried over to the
// record.
void TNetDevoirAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetDevoirAvant2017 &ANet,
                                             TypeDevoir &AArticle, uint8_t AFlag) {
    LireCommun(*this, AErreurs, ANet, AArticle, AFlag);
    CopierNotes(ANet, AArticle);
}

void TNetDevoirAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetDevoirAvant26_0_0 &ANet,
                                               TypeDevoir &AArticle, uint8_t AFlag) {
    LireCommun(*this, AErreurs, ANet, AArticle, AFlag);
    // The packed values go through the V1 converters, one for the coefficient and another for the
    // marks. The scale is converted as a mark too, so that it stays comparable with the average.
    AArticle.Coefficient = CoefficientDeCoefficientV1(ANet.Coefficient);
    AArticle.Moyenne = NoteDeNoteV1(ANet.Moyenne);
    AArticle.EcartSup = NoteDeNoteV1(ANet.EcartSup);
    AArticle.EcartInf = NoteDeNoteV1(ANet.EcartInf);
    AArticle.Bareme = NoteDeNoteV1(ANet.Bareme);
}

TNetXi *TInstanciateurDevoir::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 gets the form before 26, one at 26 the form before 2017, one at 2017.0.0 the
    // form before 2017.0.1, and one at 2017.0.1 the current form.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetDevoirAvant26_0_0>()},
                      {{2017}, ClasseNetXi<TNetDevoirAvant2017>()},
                      {{2017, 0, 1, 0}, ClasseNetXi<TNetDevoirAvant2017_0_1_0>()}},
                     ClasseNetXi<TNetDevoir>()),
        TXrEverer::ClassType(), QStringLiteral("DEVOIR"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
