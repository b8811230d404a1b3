/*
 * Converts pupils' brevet information between memory and three stored layouts. Each reader starts
 * with the template for the common references; the two newer layouts go on to the one for the
 * results, and the current layout alone supplies the table of grades. Writing is defined for the
 * current layout. Instancier picks the layout by base version, and the minimum version of the
 * table by product.
 */
#include "stored/suivi/NetInfosBrevetEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/Palier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"

#include "data/net/NetBase.h"

namespace {

// The references every layout holds, and the attestation date.
template <class TNet>
void LireCommunBrevet(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                      uint32_t AIdentPilierHorsSocle, TypeInfosBrevetEleve &AArticle) {
    // The base may be absent. Each translation below then receives a null table instead of
    // reaching through a null pointer.
    const TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, &ATable, AErreurs);
    AArticle.NumeroPalier =
        TraduireIdentEnNumero(b ? b->XiPalier : nullptr, ANet.IdentPalier, true, &ATable, AErreurs);
    // The opinion and the pillar relation pass false where the pupil and the level pass true.
    // ConvertirVersNet passes the same flags, and the two directions should stay matched.
    AArticle.NumeroAvisChefDEtablissement =
        TraduireIdentEnNumero(b ? b->XiAvisChefDEtablissement : nullptr,
                              ANet.IdentAvisChefDEtablissement, false, &ATable, AErreurs);
    AArticle.DateAttestationSocle = ANet.DateAttestationSocle;
    // Received as a separate argument because the layouts name the field differently:
    // IdentRelationElevePilier before 27, IdentRelationElevePilierHorsSocle afterwards.
    AArticle.NumeroRelationElevePilierHorsSocle =
        TraduireIdentEnNumero(b ? b->XiRelationElevePilierDeCompetence : nullptr,
                              AIdentPilierHorsSocle, false, &ATable, AErreurs);
}

// Kept apart from the common fields so that the reader of the layout before 27 can do without it.
// TableauDeNotes is left to the callers, since the two layouts that come here treat it
// differently.
template <class TNet> void LireResultatsBrevet(const TNet &ANet, TypeInfosBrevetEleve &AArticle) {
    AArticle.Appreciation = ANet.Appreciation;
    AArticle.EnseignementComplement = ANet.EnseignementComplement;
    AArticle.NombreDePointsComplementaires = ANet.NombreDePointsComplementaires;
    AArticle.Recu = ANet.Recu;
    AArticle.Mention = ANet.Mention;
}

} // namespace

void TNetInfosBrevetEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetInfosBrevetEleve &ANet,
                                              TypeInfosBrevetEleve &AArticle, uint8_t) {
    LireCommunBrevet(*this, AErreurs, ANet, ANet.IdentRelationElevePilierHorsSocle, AArticle);
    LireResultatsBrevet(ANet, AArticle);
    AArticle.TableauDeNotes = ANet.TableauDeNotes;
}

void TNetInfosBrevetEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeInfosBrevetEleve &AArticle,
                                            TypeNetInfosBrevetEleve &ANet, uint8_t, uint32_t) {
    // The reverse of the two reading templates and the copy of the grades. A field added to the
    // current layout has to be handled here as well as in its reader.
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.IdentPalier = TraduireNumeroEnIdent(b ? b->XiPalier : nullptr, AArticle.NumeroPalier, true,
                                             this, AErreurs);
    ANet.IdentAvisChefDEtablissement =
        TraduireNumeroEnIdent(b ? b->XiAvisChefDEtablissement : nullptr,
                              AArticle.NumeroAvisChefDEtablissement, false, this, AErreurs);
    ANet.DateAttestationSocle = AArticle.DateAttestationSocle;
    // A relation read from the oldest layout under its former field name is written under this
    // one, since memory holds a single field for both.
    ANet.IdentRelationElevePilierHorsSocle =
        TraduireNumeroEnIdent(b ? b->XiRelationElevePilierDeCompetence : nullptr,
                              AArticle.NumeroRelationElevePilierHorsSocle, false, this, AErreurs);
    ANet.Appreciation = AArticle.Appreciation;
    ANet.EnseignementComplement = AArticle.EnseignementComplement;
    ANet.NombreDePointsComplementaires = AArticle.NombreDePointsComplementaires;
    ANet.TableauDeNotes = AArticle.TableauDeNotes;
    ANet.Recu = AArticle.Recu;
    ANet.Mention = AArticle.Mention;
}

void TNetInfosBrevetEleveAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                       const TypeNetInfosBrevetEleveAvant2017 &ANet,
                                                       TypeInfosBrevetEleve &AArticle, uint8_t) {
    LireCommunBrevet(*this, AErreurs, ANet, ANet.IdentRelationElevePilierHorsSocle, AArticle);
    LireResultatsBrevet(ANet, AArticle);
    // This layout brings no grades, so every element is set to zero and none keeps a value that
    // AArticle held before.
    AArticle.TableauDeNotes.fill(0.0);
}

void TNetInfosBrevetEleveAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetInfosBrevetEleveAvant27 &ANet,
                                                     TypeInfosBrevetEleve &AArticle, uint8_t) {
    LireCommunBrevet(*this, AErreurs, ANet, ANet.IdentRelationElevePilier, AArticle);
    // LireResultatsBrevet is not called for this layout. The appreciation is emptied here, and the
    // other result fields keep the values AArticle came with.
    AArticle.Appreciation = QString();
}

TNetXi *TInstanciateurInfosBrevetEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    // The bounds ascend, with version numbers passing from small integers to years. A base at 25
    // is below both and takes the first layout, one at 28 is below 2017 alone and takes the
    // second, and one at 2017 or later takes the current layout. The minimum for PKV_DORVANE is
    // 9.0.1, so a base of that product at 9.0.0 is too early for the table.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetInfosBrevetEleveAvant27>()},
                      {{2017}, ClasseNetXi<TNetInfosBrevetEleveAvant2017>()}},
                     ClasseNetXi<TNetInfosBrevetEleve>()),
        TXiInfosBrevetEleve::ClassType(), QStringLiteral("INFOSBREVETELEVE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {9, 0, 1, 0}}}),
        ATaille, AOption, false);
}
