/*
 * Checks the queries between disciplinary files and their objects, in both directions. The fixture
 * creates files for one pupil at chosen dates, and Motif links an object to a measure of a given
 * genre, so files and punishments share the same kind of link. The single test reads a file's
 * objects, then an object's files.
 */
#include "school/viescolaire/RequetesDossier.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/types/GenreRessource.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenrePunition.h"

using namespace Qt::StringLiterals;

namespace {
struct TRequetesDossierEssai : TDisciplineEssai {
    TRequetesDossier &Q = *Base->RequetesDossier;
    uint32_t Eleve1 = Eleve(u"Durand"_s);

    // The date is a parameter because it decides whether a file belongs to the year.
    uint32_t Dossier(TDateTime ADate) {
        TypeDossier r;
        Base->XiDossier->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve1;
        r.DateDossier = ADate;
        return Base->XiDossier->Creer(r);
    }
};
} // namespace

// A file's objects, its former ones in link order, and the files of an object in and out of
// the year; a punishment's object is no file's.
TEST_F(TRequetesDossierEssai, ObjetsEtDossiers) {
    const uint32_t retard = Objet(u"Retards"_s, true), insulte = Objet(u"Insulte"_s),
                   vol = Objet(u"Vol"_s, true);
    const uint32_t dansAnnee = Dossier(Lundi), avant = Dossier(Jour(2020, 5, 4));
    Motif(MD_Dossier, dansAnnee, vol);
    Motif(MD_Dossier, dansAnnee, insulte);
    Motif(MD_Dossier, dansAnnee, retard);
    Motif(MD_Dossier, avant, vol);
    // Same object, other genre: this link must not show up among the files of vol.
    Motif(MD_Punition, Punition(Eleve1, NaturePunition(GP_Retenues)), vol);

    EXPECT_EQ(Q.ObjetsDeDossier(dansAnnee), (TypeEnsembleCardinal{retard, insulte, vol}));
    // vol was linked first and retard last, yet retard is expected first, as in the order the
    // objects were created. insulte, made without the flag, is left out.
    TypeListeCardinal historiques = Q.ObjetsHistoriquesDeDossier(dansAnnee);
    ASSERT_EQ(historiques.Count(), 2);
    EXPECT_EQ(historiques.GetVal(0), retard);
    EXPECT_EQ(historiques.GetVal(1), vol);
    EXPECT_EQ(Q.ObjetsDeDossier(999).Count(), 0);

    EXPECT_EQ(Q.DossiersDObjet(vol), (TypeEnsembleCardinal{dansAnnee, avant}));
    TypeListeCardinal horsAnnee;
    // A leftover value, to show that the query empties the list before filling it.
    horsAnnee.Add(12345);
    // The result holds every file of the object, and the list receives those outside the year,
    // here the one of May 2020.
    EXPECT_EQ(Q.DossiersDObjetHorsAnnee(vol, horsAnnee), (TypeEnsembleCardinal{dansAnnee, avant}));
    ASSERT_EQ(horsAnnee.Count(), 1);
    EXPECT_EQ(horsAnnee.GetVal(0), avant);
    EXPECT_EQ(Q.DossiersDObjetHorsAnnee(insulte, horsAnnee), TypeEnsembleCardinal{dansAnnee});
    // avant was in the list from the previous call and must be gone.
    EXPECT_EQ(horsAnnee.Count(), 0);
}
