/*
 * Checks the rows that tie pupils' families, groups with their components, and GEP groups with
 * divisions. Each verifier declares its reference correctors first, then the checks that compare a
 * row with the tables it points into. The testers work alike: they clear the error, read the row
 * by its number, let a missing row pass and report a mismatch. They keep nothing from one call to
 * the next, so rows can be tested in any order. The one correction written here, for the mixing of
 * GAEV and other resources, changes no data and merely stops the row's checks.
 */
#include "verify/classes/VerificateursRelationsGroupes.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"
#include "school/requetes/RequetesGAEV.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursRelationsGroupes, RS_Famille,
              "Incohérence numeroFamille pour la Relation Famille numéro ")
TAV_RESSOURCE(VerificateursRelationsGroupes, RS_GenreComposante,
              "GenreComposante incorrecte pour le RelationGroupeComposante numéro ")
TAV_RESSOURCE(VerificateursRelationsGroupes, RS_GroupeGAEV, "Groupe GAEV : ")
TAV_RESSOURCE(VerificateursRelationsGroupes, RS_ComposanteNonGAEV,
              ", avec une composante non GAEV :")
TAV_RESSOURCE(VerificateursRelationsGroupes, RS_GroupeGEP,
              "GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro ")

namespace {

// Serves the messages that end with the row's number; the GAEV message is built from names
// instead.
QString TexteDeLaRelation(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationFamille, TAV_SUPPR("NumeroElement"),
                                       TAV_SUPPR("NumeroFamille"), TAV_SUPPR("NumeroSousFamille"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationFamille)
void TVerificateurRelationFamille::AjouterVerificateurs() {
    TVerificateurRelationFamille_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurCoherenceFamille>());
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationGroupeComposante,
                                       TAV_SUPPR("NumeroGroupe"), TAV_SUPPR("NumeroComposante"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationGroupeComposante)
void TVerificateurRelationGroupeComposante::AjouterVerificateurs() {
    TVerificateurRelationGroupeComposante_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreComposanteDeRelationGroupeComposante>());
    // Declared after the check on the component's kind, because this one uses that kind to decide
    // what NumeroComposante designates.
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurNonMixitudeGAEVGroupe>());
}

// NumeroGroupe has no corrector in this list: it points into one of two tables depending on the
// row's kind, which the check declared below resolves.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationGroupeDivisionGEP,
                                       TAV_SUPPR("NumeroDivision"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationGroupeDivisionGEP)
void TVerificateurRelationGroupeDivisionGEP::AjouterVerificateurs() {
    TVerificateurRelationGroupeDivisionGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGroupeGEPDeRelationGroupeDivisionGEP>());
}

// The row holds both a family and a sub-family, and the sub-family has a family of its own; the
// two must agree. If sub-family 12 belongs to family 3, a row with family 4 and sub-family 12 is
// reported. A sub-family that is not found raises no error here, as its reference has its own
// corrector.
void TVerificateurCoherenceFamille::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationFamille *r = base.XiRelationFamille->Get(ANumero);
    const TypeSousFamille *sf = r ? base.XiSousFamille->Get(r->NumeroSousFamille) : nullptr;
    if (sf && sf->NumeroFamille != r->NumeroFamille)
        GenerationErreurStandard(
            AErreur, TexteDeLaRelation(VerificateursRelationsGroupes_RS_Famille, ANumero), ANumero);
}

// A component may only be a class or a class part. The test looks at the kind alone, not at
// whether the component exists.
void TVerificateurGenreComposanteDeRelationGroupeComposante::Tester(TPtr<IErreur> &AErreur,
                                                                    uint32_t ANumero,
                                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeRelationGroupeComposante *r = BaseViVur()->XiRelationGroupeComposante->Get(ANumero);
    if (r && r->GenreComposante != TypeGenreRessource::Classe &&
        r->GenreComposante != TypeGenreRessource::PartieDivision)
        GenerationErreurStandard(
            AErreur, TexteDeLaRelation(VerificateursRelationsGroupes_RS_GenreComposante, ANumero),
            ANumero);
}

void TVerificateurNonMixitudeGAEVGroupe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationGroupeComposante *r = base.XiRelationGroupeComposante->Get(ANumero);
    if (!r) return;
    const TRequetesGAEV &gaev = *base.RequetesGAEV;
    // The two answers must be equal: both GAEV or both not. A GAEV group with an ordinary
    // component fails, and so does an ordinary group with a GAEV component.
    if (gaev.EstRessourceGaev(TypeGenreRessource::Groupe, r->NumeroGroupe) ==
        gaev.EstRessourceGaev(r->GenreComposante, r->NumeroComposante))
        return;
    // From here on the mismatch is certain and the lookups only serve the message. A group or
    // component that is not found leaves its name empty, and the error is still reported.
    const TypeGroupe *groupe = base.XiGroupe->Get(r->NumeroGroupe);
    QString composante;
    // The number must be read in the table its kind designates, since the same number can exist in
    // both. Another kind leaves the name empty.
    if (r->GenreComposante == TypeGenreRessource::Classe) {
        if (const TypeClasse *c = base.XiClasse->Get(r->NumeroComposante)) composante = c->Nom;
    } else if (r->GenreComposante == TypeGenreRessource::PartieDivision) {
        if (const TypePartieDeClasse *p = base.XiPartieDeClasse->Get(r->NumeroComposante))
            composante = p->Nom;
    }
    GenerationErreurStandard(
        AErreur,
        TexteVerificateur(VerificateursRelationsGroupes_RS_GroupeGAEV) +
            (groupe ? groupe->NomTav : QString()) +
            TexteVerificateur(VerificateursRelationsGroupes_RS_ComposanteNonGAEV) + composante,
        ANumero);
}

// Neither the group nor the component is altered, and no correction text is produced. The stop
// keeps the row's checks from going on after a fault that nothing here repairs.
void TVerificateurNonMixitudeGAEVGroupe::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                                  TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
}

// Checks that the row's group number exists in the table chosen by its kind, which a corrector
// tied to a single table could not do.
void TVerificateurGroupeGEPDeRelationGroupeDivisionGEP::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationGroupeDivisionGEP *r = base.XiRelationGroupeDivisionGEP->Get(ANumero);
    if (!r) return;
    // With the kind tgr_GroupeComposante, number 15 is looked for among the GEP groups; with any
    // other kind, among the GEP divisions. A 15 present only in the other table is therefore
    // reported.
    const bool existe = r->GenreRelationRessourceGEP == tgr_GroupeComposante
                            ? base.XiGroupeGEP->Existe(r->NumeroGroupe)
                            : base.XiDivisionGEP->Existe(r->NumeroGroupe);
    if (!existe)
        GenerationErreurStandard(
            AErreur, TexteDeLaRelation(VerificateursRelationsGroupes_RS_GroupeGEP, ANumero),
            ANumero);
}
