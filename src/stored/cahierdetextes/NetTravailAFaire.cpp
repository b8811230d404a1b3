/*
 * Reads the homework table TRAVAILAFAIRE from any of its three stored layouts. Instancier chooses
 * the layout from the version of the base and, below 27, also registers a converter to run after
 * the reading. The two row conversions here fill what their old layout lacks with fixed values.
 * Below 27 a row first comes out as not for everyone, and the converter then raises that mark by
 * comparing the homework's linked pupils with those of its lesson.
 */
#include "stored/cahierdetextes/NetTravailAFaire.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/RequetesCahierDeTexte.h"

#include "data/net/NetBase.h"

#include "core/socle/Exceptions.h"

#include <algorithm>

// Copies field by field and empties the one field this layout lacks, so that text already in
// AArticle cannot pass for a stored link.
void TNetTravailAFaireAvant2017::ConvertirDepuisNet(TPtr<IErreur> &,
                                                    const TypeNetTravailAFaireAvant2017 &ANet,
                                                    TypeTravailAFaire &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Date = ANet.Date;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Titre = ANet.Titre;
    AArticle.NiveauDifficulte = ANet.NiveauDifficulte;
    AArticle.Duree = ANet.Duree;
    AArticle.GenreRendu = ANet.GenreRendu;
    AArticle.PourTous = ANet.PourTous;
    AArticle.AvecMiseEnForme = ANet.AvecMiseEnForme;
    AArticle.DataLienKiosque.clear();
}

void TNetTravailAFaireAvant27::ConvertirDepuisNet(TPtr<IErreur> &,
                                                  const TypeNetTravailAFaireAvant27 &ANet,
                                                  TypeTravailAFaire &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Date = ANet.Date;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Titre = ANet.Titre;
    // From here on nothing comes from the stored row: the layout has none of these settings, so
    // they take neutral values. GenreTAF is read with the row but has no place in the article and
    // is dropped.
    AArticle.NiveauDifficulte = ND_NonPrecise;
    AArticle.Duree = TypeDuree{};
    AArticle.GenreRendu = GRTAF_AucunRendu;
    // Provisional: TraiterPostLecture turns false into true where it applies and skips rows that
    // are already true, so a homework it leaves alone stays limited to its named pupils.
    AArticle.PourTous = false;
    AArticle.AvecMiseEnForme = true;
    AArticle.DataLienKiosque.clear();
}

void TConvertisseurTravailAFaireAvant27::TraiterPostLecture(TPtr<IErreur> &) {
    // With no base, or without one of the two tables or the lesson queries, no homework is changed
    // and all keep the false given at reading.
    if (!FBase || !FBase->XiTravailAFaire || !FBase->XiRelationTravailAFaireEleve ||
        !FBase->RequetesCahierDeTexte)
        return;
    TXiTravailAFaire &travaux = *FBase->XiTravailAFaire;
    for (const uint32_t n : travaux.TousLesNumeros()) {
        TCardinalDynArray lies = FBase->XiRelationTravailAFaireEleve->ElevesDuTravail(n).Items();
        // A homework with no linked pupil skips the comparison and goes straight to the marking
        // below.
        if (!lies.isEmpty()) {
            TCardinalDynArray duCours = FBase->RequetesCahierDeTexte->ElevesDuCoursDuTravail(n);
            // Sorting and removing duplicates makes the comparison one of sets. Links 7, 3, 7
            // against a lesson of 3, 7 both become 3, 7 and match; a single link 3 against 3, 7
            // does not, and the homework stays as read.
            std::sort(lies.begin(), lies.end());
            lies.erase(std::unique(lies.begin(), lies.end()), lies.end());
            std::sort(duCours.begin(), duCours.end());
            duCours.erase(std::unique(duCours.begin(), duCours.end()), duCours.end());
            if (lies != duCours) continue;
        }
        // The row operation of the homework service's change (IServiceTravailAFaire.
        // ModifierPourTous); a refusal leaves the homework as read.
        try {
            // Works on a copy and hands it back through Modifier. The try sits inside the loop, so
            // a refusal for one homework does not stop the others.
            TypeTravailAFaire t = *travaux.GetArticleExistant(n);
            if (t.PourTous) continue;
            t.PourTous = true;
            travaux.Modifier(n, t);
        } catch (const Exception &) {}
    }
}

TNetXi *TInstanciateurTravailAFaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // The bounds are exclusive and rise: a base in version 26 takes the Avant27 layout, one in 27
    // or 2016 takes Avant2017, and 2017 or later takes the current one.
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{27}, ClasseNetXi<TNetTravailAFaireAvant27>()},
                                          {{2017}, ClasseNetXi<TNetTravailAFaireAvant2017>()}},
                                         ClasseNetXi<TNetTravailAFaire>()),
                            TXiTravailAFaire::ClassType(), QStringLiteral("TRAVAILAFAIRE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // The converter is registered solely when the table was created and the base is below 27;
    // later layouts store PourTous themselves.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{27}) {
        // The cast gives null when the base is of another kind; the converter accepts that and
        // then does nothing.
        const TPtr<TConvertisseurTravailAFaireAvant27> c =
            Creer<TConvertisseurTravailAFaireAvant27>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_TravailAFaireAvant27"),
                                             TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
