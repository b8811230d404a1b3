/*
 * Converts teaching services between the saved rows and the in-memory articles, turning
 * identifiers into row numbers on reading and back on writing. Two saved layouts exist, and one
 * template reads the fields they share, after which each reader settles SansNotes its own way.
 * Only the current layout has a writing conversion here. The factory picks the layout from the
 * version of the base being opened.
 */
#include "stored/enseignements/NetService.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// Works on either layout because the shared fields have the same names in both structs. A field
// present in only one of them cannot be read here and belongs in that layout's own
// ConvertirDepuisNet.
template <class TNet>
void LireCommun(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                TypeService &AArticle) {
    // May be null; each table below is then passed on as null rather than reached through it.
    const TBaseViVur *b = ANet.BaseViVur();
    AArticle.Ident = AStocke.Ident;
    // One stored boolean carries the genre: true gives GS_Matiere, false GS_SousMatiere. The same
    // boolean later selects the subject table.
    AArticle.GenreService = AStocke.EstService ? GS_Matiere : GS_SousMatiere;
    AArticle.AfficherSurMatiere = AStocke.AfficherSurMatiere;
    AArticle.AfficherSousMatiere = AStocke.AfficherSousMatiere;
    AArticle.AfficherMoyenneSousMatiere = AStocke.AfficherMoyenneSousMatiere;
    AArticle.AfficherProfResponsable = AStocke.AfficherProfResponsable;
    AArticle.AfficherProfSousMatiere = AStocke.AfficherProfSousMatiere;
    AArticle.AfficherToutProfSurLigneResponsable = AStocke.AfficherToutProfSurLigneResponsable;
    AArticle.AfficherMatiereProfSurMemeLigne = AStocke.AfficherMatiereProfSurMemeLigne;
    AArticle.AfficherMatiereSousService = AStocke.AfficherMatiereSousService;
    AArticle.AvecMoyenneMatiere = AStocke.AvecMoyenneMatiere;
    AArticle.AfficherMoyenneRegroupement = AStocke.AfficherMoyenneRegroupement;
    AArticle.AppreciationParSousService = AStocke.AppreciationParSousService;
    AArticle.Facultatif = AStocke.Facultatif;
    // Set explicitly because no stored field supplies it.
    AArticle.Visible = true;
    AArticle.EstPersonnalise = AStocke.EstPersonnalise;
    // Copied as identifiers, unlike the references below: they point at other services, so no
    // lookup in the service table is needed while its rows are still being read.
    AArticle.IdentServicePere = AStocke.IdentServicePere;
    AArticle.IdentServiceRattachement = AStocke.IdentServiceRattachement;
    // Passed as not required, so a service may have no parent subject.
    AArticle.NumeroSurMatiere = TraduireIdentEnNumero(
        b ? b->XiSurMatiere : nullptr, AStocke.IdentSurMatiere, false, &ANet, AErreurs);
    // IdentMatiere has no meaning without EstService, since it belongs to the subject table or to
    // the sub-subject table. The casts give both branches the common base pointer type that the
    // conditional needs.
    const TXiClientServeur_ *matieres = nullptr;
    if (b)
        matieres = AStocke.EstService ? static_cast<const TXiClientServeur_ *>(b->XiMatiere)
                                      : static_cast<const TXiClientServeur_ *>(b->XiSousMatiere);
    AArticle.NumeroMatiere =
        TraduireIdentEnNumero(matieres, AStocke.IdentMatiere, true, &ANet, AErreurs);
    AArticle.NumeroProfesseur = TraduireIdentEnNumero(
        b ? b->XiProfesseur : nullptr, AStocke.IdentProfesseur, true, &ANet, AErreurs);
    // Each of the two is required only if the other identifier is 0. With class 12 and group 0,
    // the class is required and the group is not; with class 12 and group 7, neither is. The test
    // uses the stored identifiers, so it does not depend on the result of the other translation.
    AArticle.NumeroClasse = TraduireIdentEnNumero(b ? b->XiClasse : nullptr, AStocke.IdentClasse,
                                                  AStocke.IdentGroupe == 0, &ANet, AErreurs);
    AArticle.NumeroGroupe = TraduireIdentEnNumero(b ? b->XiGroupe : nullptr, AStocke.IdentGroupe,
                                                  AStocke.IdentClasse == 0, &ANet, AErreurs);
    AArticle.OrdreRegroupement = AStocke.OrdreRegroupement;
    AArticle.OrdreDansRegroupement = AStocke.OrdreDansRegroupement;
    AArticle.OrdreDansReleve = AStocke.OrdreDansReleve;
    AArticle.VolumeHoraire = AStocke.VolumeHoraire;
    AArticle.EstEnCoEnseignement = AStocke.EstEnCoEnseignement;
    AArticle.EstIssuDeCoEnseignement = AStocke.EstIssuDeCoEnseignement;
    AArticle.VisibleDansReleve = AStocke.VisibleDansReleve;
}

} // namespace

// The shared fields first, then the one field that only this layout stores.
void TNetService::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetService &ANet,
                                     TypeService &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.SansNotes = ANet.SansNotes;
}

// Mirrors LireCommun field by field, and must be kept in step with it: a field added to one side
// only would be lost on a save and reload. Visible has no counterpart here.
void TNetService::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeService &AArticle,
                                   TypeNetService &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    // Any genre other than GS_Matiere counts as a sub-subject, both for the stored boolean and for
    // the table used below.
    const bool matiere = AArticle.GenreService == GS_Matiere;
    ANet.Ident = AArticle.Ident;
    ANet.EstService = matiere;
    ANet.AfficherSurMatiere = AArticle.AfficherSurMatiere;
    ANet.AfficherSousMatiere = AArticle.AfficherSousMatiere;
    ANet.AfficherMoyenneSousMatiere = AArticle.AfficherMoyenneSousMatiere;
    ANet.AfficherProfResponsable = AArticle.AfficherProfResponsable;
    ANet.AfficherProfSousMatiere = AArticle.AfficherProfSousMatiere;
    ANet.AfficherToutProfSurLigneResponsable = AArticle.AfficherToutProfSurLigneResponsable;
    ANet.AfficherMatiereProfSurMemeLigne = AArticle.AfficherMatiereProfSurMemeLigne;
    ANet.AfficherMatiereSousService = AArticle.AfficherMatiereSousService;
    ANet.AvecMoyenneMatiere = AArticle.AvecMoyenneMatiere;
    ANet.AfficherMoyenneRegroupement = AArticle.AfficherMoyenneRegroupement;
    ANet.AppreciationParSousService = AArticle.AppreciationParSousService;
    ANet.Facultatif = AArticle.Facultatif;
    ANet.EstPersonnalise = AArticle.EstPersonnalise;
    ANet.IdentServicePere = AArticle.IdentServicePere;
    ANet.IdentServiceRattachement = AArticle.IdentServiceRattachement;
    ANet.IdentSurMatiere = TraduireNumeroEnIdent(b ? b->XiSurMatiere : nullptr,
                                                 AArticle.NumeroSurMatiere, false, this, AErreurs);
    // Must follow the same choice as EstService, otherwise the identifier written would be looked
    // up in the wrong table on the next reading.
    const TXiClientServeur_ *matieres = nullptr;
    if (b)
        matieres = matiere ? static_cast<const TXiClientServeur_ *>(b->XiMatiere)
                           : static_cast<const TXiClientServeur_ *>(b->XiSousMatiere);
    ANet.IdentMatiere =
        TraduireNumeroEnIdent(matieres, AArticle.NumeroMatiere, true, this, AErreurs);
    ANet.IdentProfesseur = TraduireNumeroEnIdent(b ? b->XiProfesseur : nullptr,
                                                 AArticle.NumeroProfesseur, true, this, AErreurs);
    // Same mutual rule as on reading, tested on row numbers: a service with class number 3 and
    // group number 0 needs its class to translate, and its group may stay empty.
    ANet.IdentClasse = TraduireNumeroEnIdent(b ? b->XiClasse : nullptr, AArticle.NumeroClasse,
                                             AArticle.NumeroGroupe == 0, this, AErreurs);
    ANet.IdentGroupe = TraduireNumeroEnIdent(b ? b->XiGroupe : nullptr, AArticle.NumeroGroupe,
                                             AArticle.NumeroClasse == 0, this, AErreurs);
    // Given a fixed value because the article has no such field and the reader ignores it.
    ANet.IdentRelationMatiereMEFGEP = 0;
    ANet.OrdreRegroupement = AArticle.OrdreRegroupement;
    ANet.OrdreDansRegroupement = AArticle.OrdreDansRegroupement;
    ANet.OrdreDansReleve = AArticle.OrdreDansReleve;
    ANet.VolumeHoraire = AArticle.VolumeHoraire;
    ANet.EstEnCoEnseignement = AArticle.EstEnCoEnseignement;
    ANet.EstIssuDeCoEnseignement = AArticle.EstIssuDeCoEnseignement;
    ANet.VisibleDansReleve = AArticle.VisibleDansReleve;
    ANet.SansNotes = AArticle.SansNotes;
}

// This layout stores no SansNotes, so the article gets false explicitly instead of keeping
// whatever value it held before.
void TNetServiceAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetServiceAvant27_0_0 &ANet,
                                                TypeService &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.SansNotes = false;
}

// A base below version 27 gets the older reader, and one from 27 on gets the current class, which
// is the default of the choice. Both fill the same TXiService table under the same stored name.
// The empty version sets no minimum.
TNetXi *TInstanciateurService::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetServiceAvant27_0_0>()}},
                     ClasseNetXi<TNetService>()),
        TXiService::ClassType(), QStringLiteral("SERVICE"), TypeVersion{}, ATaille, AOption, false);
}
