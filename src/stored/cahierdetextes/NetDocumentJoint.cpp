/*
 * Converts attached documents between record and article, and registers the DOCUMENTJOINT table.
 * Both layouts are read by one template, as they differ only in the type of the nested link. Each
 * conversion handles the link through its own function and translates the teacher through the
 * base's table. Only the current layout is written.
 */
#include "stored/cahierdetextes/NetDocumentJoint.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// Gives null when no base is attached, so both directions pass the same table to the translation.
const TXiClientServeur_ *ProfesseursDocumentJoint(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiProfesseur : nullptr;
}

template <class TNet>
void LireDocumentJoint(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                       TypeDocumentJoint &AArticle) {
    AArticle.Ident = AStocke.Ident;
    // AStocke.LienExterne has a different type in each layout; LireLienExterne has to accept both
    // for this template to compile.
    LireLienExterne(ANet, AErreurs, AStocke.LienExterne, AArticle.LienExterne);
    // The teacher is required, hence the true argument.
    AArticle.NumeroProfesseur = TraduireIdentEnNumero(
        ProfesseursDocumentJoint(ANet), AStocke.IdentProfesseur, true, &ANet, AErreurs);
}

} // namespace

void TNetDocumentJoint::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetDocumentJoint &ANet,
                                           TypeDocumentJoint &AArticle, uint8_t) {
    LireDocumentJoint(*this, AErreurs, ANet, AArticle);
}

void TNetDocumentJoint::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDocumentJoint &AArticle,
                                         TypeNetDocumentJoint &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    EcrireLienExterne(*this, AErreurs, AArticle.LienExterne, ANet.LienExterne);
    ANet.IdentProfesseur = TraduireNumeroEnIdent(ProfesseursDocumentJoint(*this),
                                                 AArticle.NumeroProfesseur, true, this, AErreurs);
}

void TNetDocumentJointAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetDocumentJointAvant27 &ANet,
                                                  TypeDocumentJoint &AArticle, uint8_t) {
    LireDocumentJoint(*this, AErreurs, ANet, AArticle);
}

TNetXi *TInstanciateurDocumentJoint::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    // Two separate thresholds apply. A Dizudo base in 24 stores the table, since 24 reaches 20,
    // but in the older layout, since 24 is below 27.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 0, 0}, ClasseNetXi<TNetDocumentJointAvant27>()}},
                     ClasseNetXi<TNetDocumentJoint>()),
        TXiDocumentJoint::ClassType(), QStringLiteral("DOCUMENTJOINT"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
