/*
 * Checks the school base that is generated from macro lists of parameter blocks, tables and query
 * objects, then its behaviour as a whole. The first tests read the lists as data: positions,
 * headers and the arguments each constructor is given. The others build a base from the test
 * services and compare its fields with its indexed lists, attach an in-memory store to follow
 * transactions, and release the base to watch the order of destruction. Probe classes derived from
 * the base look at moments that cannot be seen from outside, such as the middle of construction or
 * of destruction.
 */
#include "school/ServicesBaseEssai.h"
#include "school/base/EntreesBase.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeRequetes.h"
#include "school/base/ListeRequetesVisu.h"
#include "school/base/ListeTables.h"
#include "school/requetes/CoursEssai.h"

#include "core/socle/Exceptions.h"
#include "data/base/BaseEssai.h"
#include "data/base/RequetesXi.h"
#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/ObjetTransactionnel.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/EnAttente.h"
#include "school/base/EntetesReelles.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Alternance.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/cours/StatutCours.h"
#include "school/eleves/Authentifiant.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/Responsable.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/Palier.h"
#include "school/notation/SousItem.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresNotation.h"
#include "school/parametres/ParametresPropriete.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAffectationEleveClassePrev.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCoursPrevisionnel.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSalle.h"
#include "school/stages/GenreNatureStage.h"
#include "school/stages/OffreDeStage.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/types/ClasseurEdition.h"
#include "school/types/Conseil.h"
#include "school/types/DestinataireDocsCasiers.h"
#include "school/types/FichierVacances.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreCommunication.h"
#include "school/types/GenreEspace.h"
#include "school/types/GenreFamille.h"
#include "school/types/GenreGroupeServiceGEP.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRelationRessourceGEP.h"
#include "school/types/GenreRencontre.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenreRessourceSourceIdentifiant.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresKiosque.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/InternetPublic.h"
#include "school/types/LieuIntendance.h"
#include "school/types/NotificationChgtTav.h"
#include "school/types/OutilDuree.h"
#include "school/types/PrecisionDroit.h"
#include "school/types/RessourceEx.h"
#include "school/viescolaire/GenreNaturePunitionSanction.h"
#include "school/viescolaire/GenreProfilAutorisation.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/RequetesAbsenceInternat.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Uses the static type of the pointer and does not look at the object, so it works on a null field
// too and gives the declared class, not that of a derived object.
template <class X> TClass ClasseDe(X *) { return X::ClassType(); }

// Where each field of the lists stands, and whether it is a block.
QHash<QString, int> Positions(std::span<const TEntreeBase> AEntrees) {
    QHash<QString, int> r;
    for (const TEntreeBase &e : AEntrees) r.insert(e.Nom, e.Position);
    return r;
}

} // namespace

// The lists themselves: their lengths and positions, and each constructor given only what
// exists before it: an earlier table, a block, or the country defaults.
TEST(ListesBaseViVur, OrdreEtArguments) {
    // These lengths are fixed on purpose: adding or removing an entry means changing them here,
    // and the positions checked below with them.
    ASSERT_EQ(EntreesParametres().size(), 27u);
    ASSERT_EQ(EntreesTables().size(), 475u);
    const QHash<QString, int> blocs = Positions(EntreesParametres());
    const QHash<QString, int> tables = Positions(EntreesTables());
    EXPECT_EQ(blocs.size(), 27);
    EXPECT_EQ(tables.size(), 475);
    // Positions count from 1 without gaps, whereas the base's accessors count from 0.
    int attendue = 1;
    for (const TEntreeBase &e : EntreesParametres()) {
        EXPECT_EQ(e.Position, attendue++) << e.Nom.toStdString();
        // An unknown name gets 1000, beyond any position in these lists, so an argument that is no
        // block at all fails in the same way as one that comes too late.
        for (const QString &a : e.Arguments)
            EXPECT_LT(blocs.value(a, 1000), e.Position)
                << e.Nom.toStdString() << " reçoit " << a.toStdString();
    }
    attendue = 1;
    for (const TEntreeBase &e : EntreesTables()) {
        EXPECT_EQ(e.Position, attendue++) << e.Nom.toStdString();
        // An entry is real exactly when it names a header; the pending ones have none.
        EXPECT_EQ(e.Reel, !e.Entete.isEmpty()) << e.Nom.toStdString();
        for (const QString &a : e.Arguments) {
            // Blocks are made before the tables, so any block will do, whereas a table must stand
            // strictly earlier in the same list. A table given to itself fails as well.
            const bool avant = a == u"ParametresSelonPays"_s || blocs.contains(a) ||
                               tables.value(a, 1000) < e.Position;
            EXPECT_TRUE(avant) << e.Nom.toStdString() << " reçoit " << a.toStdString();
        }
    }
    // XiCoordonnees refers to towns and so needs the earlier place. Position 203 is index 202 in
    // the built base.
    EXPECT_LT(tables.value(u"XiVille"_s), tables.value(u"XiCoordonnees"_s));
    EXPECT_EQ(tables.value(u"XiVille"_s), 203);
}

// The query objects' lists: each entry of the kind its list holds, given only what exists
// before it (a table, a block, what the base gives besides, an earlier query object, and for a
// display-query object an earlier display-query object), never a display-query object to a
// query object.
TEST(ListesBaseViVur, RequetesOrdreEtArguments) {
    // Names the base provides by itself, found in none of the lists. They are accepted as
    // arguments at any position.
    const QSet<QString> speciaux = {u"GestionBaseUtilisateurs"_s, u"Association()"_s,
                                    u"ParametresSelonPays"_s, u"ListeTables()"_s};
    const QHash<QString, int> blocs = Positions(EntreesParametres());
    const QHash<QString, int> tables = Positions(EntreesTables());
    const QHash<QString, int> requetes = Positions(EntreesRequetes());
    const QHash<QString, int> visu = Positions(EntreesRequetesVisu());
    const struct {
        const char *liste;
        std::span<const TEntreeBase> entrees;
        size_t nombre;
        bool visu;
    } listes[] = {{"requêtes", EntreesRequetes(), 121, false},
                  {"requêtes de visualisation", EntreesRequetesVisu(), 95, true}};
    for (const auto &l : listes) {
        SCOPED_TRACE(l.liste);
        ASSERT_EQ(l.entrees.size(), l.nombre);
        // Order matters within an entry's own list, so the position is looked up among entries of
        // the same kind.
        const QHash<QString, int> &memes = l.visu ? visu : requetes;
        EXPECT_EQ(size_t(memes.size()), l.nombre);
        int attendue = 1;
        for (const TEntreeBase &e : l.entrees) {
            EXPECT_EQ(e.Position, attendue++) << e.Nom.toStdString();
            EXPECT_EQ(e.Reel, !e.Entete.isEmpty()) << e.Nom.toStdString();
            // The name's prefix and the list must agree in both directions: a display query in the
            // ordinary list fails, and so does an ordinary one in the display list.
            EXPECT_EQ(e.Nom.startsWith(u"RequetesVisu"_s), l.visu) << e.Nom.toStdString();
            for (const QString &a : e.Arguments) {
                // RequetesRessource, at 56, may receive RequetesSalle, at 55, but not the reverse.
                // An ordinary query given a display query matches none of these conditions, since
                // its name is looked up in the ordinary list and gets 1000.
                const bool avant = speciaux.contains(a) || blocs.contains(a) ||
                                   tables.contains(a) || memes.value(a, 1000) < e.Position ||
                                   (l.visu && requetes.contains(a));
                EXPECT_TRUE(avant) << e.Nom.toStdString() << " reçoit " << a.toStdString();
            }
        }
    }
    // Gives an empty list for an entry without arguments and also for a name not found, so the
    // names passed below must be spelled as in the lists.
    const auto arguments = [](std::span<const TEntreeBase> AEntrees, const QString &ANom) {
        for (const TEntreeBase &e : AEntrees)
            if (e.Nom == ANom) return e.Arguments;
        return QStringList();
    };
    // Fixed points in the list, each a pair where a later entry is given an earlier one: 16
    // receives 15, and 56 receives 45 and 55.
    EXPECT_EQ(requetes.value(u"RequetesDatesCycles"_s), 15);
    EXPECT_EQ(requetes.value(u"RequetesAbsenceInternat"_s), 16);
    EXPECT_TRUE(arguments(EntreesRequetes(), u"RequetesAbsenceInternat"_s)
                    .contains(u"RequetesDatesCycles"_s));
    EXPECT_EQ(requetes.value(u"RequetesPartiesLiees"_s), 45);
    EXPECT_EQ(requetes.value(u"RequetesSalle"_s), 55);
    EXPECT_EQ(requetes.value(u"RequetesRessource"_s), 56);
    const QStringList ressource = arguments(EntreesRequetes(), u"RequetesRessource"_s);
    EXPECT_TRUE(ressource.contains(u"RequetesPartiesLiees"_s));
    EXPECT_TRUE(ressource.contains(u"RequetesSalle"_s));
    EXPECT_TRUE(ressource.contains(u"Association()"_s));
    // The last entry is given the list of tables, which is complete by then because every table is
    // made before the query objects.
    EXPECT_EQ(requetes.value(u"RequetesSuppressionArticleVelmar"_s), 121);
    EXPECT_EQ(arguments(EntreesRequetes(), u"RequetesSuppressionArticleVelmar"_s),
              (QStringList{u"ParametresVelmar"_s, u"ListeTables()"_s}));
    EXPECT_EQ(visu.value(u"RequetesVisuSuiviAbsenceRetard"_s), 95);
    EXPECT_TRUE(arguments(EntreesRequetesVisu(), u"RequetesVisuAuthentifiant"_s).isEmpty());
}

// Every enumeration's lines and values without a table make up its values; one table may
// stand under two values.
TEST(ListesBaseViVur, LignesDeGenre) {
    EXPECT_EQ(EnumerationsGenres().size(), 54u);
    EXPECT_EQ(LignesGenres().size(), 237u);
    QHash<QString, int> lignes;
    QSet<QString> paires;
    const QHash<QString, int> tables = Positions(EntreesTables());
    // One pass checks that each line names a known table, that no value appears twice within an
    // enumeration, and counts the lines of each enumeration for the sums that follow.
    for (const TLigneGenre &l : LignesGenres()) {
        ++lignes[l.Enumeration];
        EXPECT_TRUE(tables.contains(l.Table)) << l.Table.toStdString();
        EXPECT_FALSE(paires.contains(l.Enumeration + u'.' + l.Valeur)) << l.Valeur.toStdString();
        paires.insert(l.Enumeration + u'.' + l.Valeur);
    }
    // For example, an enumeration of ten values with one that has no table must have nine lines.
    // One without any line counts as 0 and must then consist entirely of values without a table.
    for (const TEnumerationGenre &e : EnumerationsGenres())
        EXPECT_EQ(lignes.value(e.Nom) + e.NombreAucunes, e.NombreValeurs) << e.Nom.toStdString();
    // The uniqueness above bears on the value and not on the table: XiMaitreDeStage stands under
    // two values of the same enumeration.
    int maitre = 0;
    for (const TLigneGenre &l : LignesGenres())
        if (l.Enumeration == u"TypeGenreIndividu"_s && l.Table == u"XiMaitreDeStage"_s) ++maitre;
    EXPECT_EQ(maitre, 2);
}

// The enumerations declared so far hold the values their lines name, as many as the data
// counts.
TEST(ListesBaseViVur, EnumerationsDeclarees) {
    // The map holds pointers to the entries themselves, so it relies on the list staying in place
    // while the test reads it.
    QHash<QString, const TEnumerationGenre *> enumerations;
    for (const TEnumerationGenre &e : EnumerationsGenres()) enumerations.insert(e.Nom, &e);
    // Filled by hand: an enumeration newly declared in the code is checked only once its line is
    // added here.
    const TInfoType *declarees[] = {InfoType<TypeDestinataireDocsCasiers>(),
                                    InfoType<TypeGenreArticleDispo>(),
                                    InfoType<TypeGenreRelationRessourceGEP>(),
                                    InfoType<TypeGenreFamille>(),
                                    InfoType<TypeGenreRessourceAttributionKiosque>(),
                                    InfoType<TypeGenreContextePreferenceKiosque>(),
                                    InfoType<TypeGenreRessource>(),
                                    InfoType<TypeGenreRessourceSourceIdentifiant>(),
                                    InfoType<TypeGenreGroupeServiceGEP>(),
                                    InfoType<TypeGenreRessourceEx>(),
                                    InfoType<TypeGenreEspace>(),
                                    InfoType<TypeGenreInternetPublic>(),
                                    InfoType<TypeGenreInternetEvenement>(),
                                    InfoType<TypeGenreInternetEntite>(),
                                    InfoType<TypeParticipantConseil>(),
                                    InfoType<TypeGenrePrecisionDroitSur>(),
                                    InfoType<TypeGenreConvocationConseil>(),
                                    InfoType<TypeGenreRencontre>(),
                                    InfoType<TypeGenreCommunication>(),
                                    InfoType<TypeGenreIndividuAuteur>(),
                                    InfoType<TypeGenreClasseurEdition>(),
                                    InfoType<TypeGenreStructureNotation>(),
                                    InfoType<TypeGenreLieuIntendance>()};
    for (const TInfoType *info : declarees) {
        const TEnumerationGenre *e = enumerations.value(info->Nom);
        // Stops the test at an unknown name, since the entry is dereferenced on the next line.
        ASSERT_NE(e, nullptr) << info->Nom.toStdString();
        // Equal counts alone would let a renamed value through; the loop after it also looks for
        // each value by the name its line gives.
        EXPECT_EQ(info->NomsValeurs.size(), e->NombreValeurs) << info->Nom.toStdString();
        for (const TLigneGenre &l : LignesGenres()) {
            if (l.Enumeration == info->Nom) {
                EXPECT_TRUE(info->NomsValeurs.contains(l.Valeur)) << l.Valeur.toStdString();
            }
        }
    }
}

class TBaseViVurTest : public ::testing::Test {
protected:
    // A member of the fixture, so it outlives the base, which is a local of each test: the tests
    // still compare with these services while the base is alive.
    TServicesBaseEssai Services;
};

namespace {
// One field of the base as the lists make it: expanding the checks once per entry made this
// the slowest unit of the build, so each entry only records what the loops then check.
struct TChampBase {
    // Filled from the macro's stringised name, a literal, so the bare pointer stays valid.
    const char *Nom;
    int Position;
    // The field, cast to the common base class before it becomes a void pointer. Without that
    // cast, an object with several bases could give another address than the one the accessor
    // returns, and equal objects would compare as different.
    const void *Champ;
    const void *ALaPosition;
    // Set for tables, the only kind the base also finds by class; it stays null for the others.
    const void *DeSaClasse;
    QString Classe;
    // Set for query objects, which must share the dictionary of the base that made them.
    const void *Dictionnaire;
};
} // namespace

// Every block and table at its list's position, in its field, under its class.
TEST_F(TBaseViVurTest, ChampsEtPositions) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    // The counts come first, as assertions, because the macros below index the base with every
    // position of the lists.
    ASSERT_EQ(b.NombreParametres(), 27);
    ASSERT_EQ(b.NombreTables(), 475);
    std::vector<TChampBase> blocs;
// The position counts from 1 and Parametres from 0, hence P - 1. The variadic part swallows the
// constructor's arguments, which play no part here.
#define TAV_BLOC(P, NOM, ...)                                                                      \
    blocs.push_back({#NOM,                                                                         \
                     P,                                                                            \
                     static_cast<TParametresBase *>(b.NOM),                                        \
                     b.Parametres(P - 1),                                                          \
                     nullptr,                                                                      \
                     {},                                                                           \
                     nullptr});
// Real entries carry a header after their name; this form drops it so that both kinds go through
// the same code.
#define TAV_BLOC_REEL(P, NOM, ENTETE, ...) TAV_BLOC(P, NOM)
    // The list applies its first macro to real entries and its second to pending ones, so each
    // entry adds one record and both kinds meet the same checks.
    TAV_LISTE_PARAMETRES(TAV_BLOC_REEL, TAV_BLOC)
    for (const TChampBase &c : blocs) {
        ASSERT_NE(c.Champ, nullptr) << c.Nom;
        EXPECT_EQ(c.ALaPosition, c.Champ) << c.Nom;
    }
    std::vector<TChampBase> tables;
// Reaches each table in three ways, by field, by position and by class, and the loop wants the
// same address from all of them. The class is that of the field's declaration.
#define TAV_TABLE(P, NOM, ...)                                                                     \
    tables.push_back({#NOM, P, static_cast<TXiClientServeur_ *>(b.NOM), b.Tables(P - 1),           \
                      b.TableDeClasse(ClasseDe(b.NOM)), ClasseDe(b.NOM)->ClassName(), nullptr});
#define TAV_TABLE_REEL(P, NOM, ENTETE, ...) TAV_TABLE(P, NOM)
    TAV_LISTE_TABLES(TAV_TABLE_REEL, TAV_TABLE)
    for (const TChampBase &c : tables) {
        ASSERT_NE(c.Champ, nullptr) << c.Nom;
        EXPECT_EQ(c.ALaPosition, c.Champ) << c.Nom;
        EXPECT_EQ(c.DeSaClasse, c.Champ) << c.Nom;
        // The class name is the field's name preceded by T, such as TXiVille for XiVille, so a
        // field declared with the wrong type is caught.
        EXPECT_EQ(c.Classe, u'T' + QString::fromLatin1(c.Nom));
    }
    // A few indexes written out by hand, one below the list's positions, as a check that does not
    // pass through the macros: XiVille stands at position 203, so at index 202.
    EXPECT_EQ(b.Parametres(8), b.ParametresGrille);
    EXPECT_EQ(b.Parametres(9), b.ParametresAnnee);
    EXPECT_EQ(b.Tables(0), b.XiLibelleHoraire);
    EXPECT_EQ(b.Tables(1), b.XiSequenceHoraire);
    EXPECT_EQ(b.Tables(474), b.XiVisiteMedicale);
    EXPECT_EQ(b.Tables(202), b.XiVille);
    EXPECT_EQ(b.Tables(203), b.XiCoordonnees);
}

// Every query object, then every display-query object, at its list's position, in its
// field, under its class, with the base's dictionary; the list of tables the last query
// object is given is complete. Without the layer above, a DESSUS entry stays nil, takes no
// place and is listed; the base goes on.
TEST_F(TBaseViVurTest, RequetesChampsEtPositions) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    // A running index replaces P - 1 because entries of the layer above take no place: the index
    // follows the objects really made, the position follows the list.
    int rang = 0;
    std::vector<TChampBase> requetes;
    std::vector<std::pair<QString, const void *>> dessus;
// The increment of rang happens once per entry, so the records depend on the macros running in
// list order. The class name and dictionary are read from the object itself.
#define TAV_REQUETES(P, NOM, ...)                                                                  \
    requetes.push_back({#NOM, P, static_cast<TRequetesXi *>(b.NOM), b.Requetes(rang++), nullptr,   \
                        b.NOM->ClassName(), b.NOM->DictionnaireExtensions()});
#define TAV_REQUETES_REEL(P, NOM, ENTETE, ...) TAV_REQUETES(P, NOM)
// Keeps the name and the field without touching rang, which is how such an entry is listed and yet
// takes no place.
#define TAV_REQUETES_DESSUS(P, NOM, ENTETE, ...)                                                   \
    dessus.emplace_back(QStringLiteral(#NOM), static_cast<const void *>(b.NOM));
    TAV_LISTE_REQUETES(TAV_REQUETES_REEL, TAV_REQUETES, TAV_REQUETES_DESSUS)
    const int rangVisu = rang;
    TAV_LISTE_REQUETES_VISU(TAV_REQUETES_REEL, TAV_REQUETES, TAV_REQUETES_DESSUS)
    ASSERT_EQ(b.NombreRequetes(), rang);
    // 216 is the 121 ordinary entries plus the 95 display entries: each is either made or noted as
    // belonging above, with none lost.
    EXPECT_EQ(size_t(rang) + dessus.size(), 216u);
    for (const TChampBase &c : requetes) {
        ASSERT_NE(c.Champ, nullptr) << c.Nom;
        EXPECT_EQ(c.ALaPosition, c.Champ) << c.Nom;
        EXPECT_EQ(c.Classe, u'T' + QString::fromLatin1(c.Nom));
        EXPECT_EQ(c.Dictionnaire, &b.DictionnaireExtensions()) << c.Nom;
    }
    QStringList nils;
    for (const auto &[nom, champ] : dessus) {
        EXPECT_EQ(champ, nullptr) << nom.toStdString();
        nils << nom;
    }
    EXPECT_FALSE(nils.isEmpty());
    // Compared as lists, so the base must report the missing entries in the order of the lists,
    // not merely the same names.
    EXPECT_EQ(b.EntreesDessusSansFabrique(), nils);
    // Every display query is of the layer above.
    EXPECT_EQ(rangVisu, rang);
    EXPECT_EQ(b.Requetes(0), b.RequetesAffectationEleveClassePrev);
    EXPECT_EQ(b.Requetes(14), b.RequetesDatesCycles);
    EXPECT_EQ(b.Requetes(15), b.RequetesAbsenceInternat);
    EXPECT_EQ(b.Requetes(44), b.RequetesPartiesLiees);
    EXPECT_EQ(b.Requetes(54), b.RequetesSalle);
    EXPECT_EQ(b.Requetes(55), b.RequetesRessource);
    // Position 121 is index 120 only because no ordinary entry was skipped. The next line says the
    // same from the other side: this is the last object made, since the display list added none.
    EXPECT_EQ(b.Requetes(120), b.RequetesSuppressionArticleVelmar);
    EXPECT_EQ(b.Requetes(rang - 1), b.RequetesSuppressionArticleVelmar);
    EXPECT_EQ(b.ListeTables().size(), 475u);
}

// Each real query object's transactional objects are the base's, on its store's journal, and
// no stand-in declares any: an entry turned real joins the transactions by itself.
TEST_F(TBaseViVurTest, ObjetsTransactionnelsDesRequetes) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    // The base is built first and its store attached second, as in real use: the query objects
    // exist before there is a journal and must receive it at this point.
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>(base.get());
    TSetupBaseXi(b, TPtr<IBaseTrans>(stockage.get()));
    const auto &objetsBase = b.ObjetsTransactionnels();
    std::vector<std::pair<TRequetesXi *, bool>> requetes;
// Records the object together with its kind, true for a real entry. The third macro expands to
// nothing, because the field of an entry of the layer above is null and would be dereferenced in
// the loop.
#define TAV_VERIFIER_REEL(P, NOM, ENTETE, ...) requetes.emplace_back(b.NOM, true);
#define TAV_VERIFIER_ATTENTE(P, NOM, ...) requetes.emplace_back(b.NOM, false);
#define TAV_VERIFIER_DESSUS(P, NOM, ENTETE, ...)
    TAV_LISTE_REQUETES(TAV_VERIFIER_REEL, TAV_VERIFIER_ATTENTE, TAV_VERIFIER_DESSUS)
    TAV_LISTE_REQUETES_VISU(TAV_VERIFIER_REEL, TAV_VERIFIER_ATTENTE, TAV_VERIFIER_DESSUS)
    size_t declares = 0;
    for (const auto &[r, reel] : requetes) {
        const QList<TObjetTransactionnel *> objets = r->GetObjetsTransactionnels();
        // A pending object must declare nothing; once its entry becomes real, the same loop checks
        // what it declares without any change here.
        if (!reel) {
            EXPECT_TRUE(objets.isEmpty()) << r->ClassName().toStdString();
        }
        declares += size_t(objets.size());
        for (TObjetTransactionnel *o : objets) {
            EXPECT_NE(std::find(objetsBase.begin(), objetsBase.end(), o), objetsBase.end())
                << r->ClassName().toStdString();
            // Belonging to the base's list is not enough: an object tied to another journal would
            // miss this store's rollbacks.
            EXPECT_EQ(o->Journal(), &stockage->Journal()) << r->ClassName().toStdString();
        }
    }
    // Every declared object was found in the base's list, and the totals are equal, so as long as
    // none is declared twice, the base holds no transactional object from elsewhere.
    EXPECT_EQ(objetsBase.size(), declares);
}

namespace {
// A query object made after the base's own, with a transactional counter; when it goes, it
// notes what of the base still stands.
class TRequetesSonde : public TRequetesXi {
public:
    // Keeps references and owns neither: the probe depends on both outliving it, which is the very
    // order of release it is there to observe.
    TRequetesSonde(TXiSalle &ASalles, TRequetesPlaces &APlaces)
        : Salles(ASalles), Places(APlaces) {}
    QList<TObjetTransactionnel *> GetObjetsTransactionnels() const override { return {&Compteur}; }
    // Notes its findings before calling the inherited Destroy, while its own members are still
    // usable. The results go to static members because the probe is gone by the time the test
    // reads them.
    void Destroy() override {
        // Reading a freed table is what the sanitizer reports.
        SallesLues = Salles.NombreArticles();
        // Places is an ordinary query object made earlier than the probe, so it must not yet be in
        // destruction when the probe goes.
        PlacesVivantes = !Places.EnDestruction();
        // Stays false when no display query was attached, so a true result proves both that there
        // was one and that it went first.
        VisuDetruite = Visu && Visu->EnDestruction();
        // Lets go of the last hold on an object whose destruction has already begun.
        Visu = nullptr;
        TRequetesXi::Destroy();
    }

    TXiSalle &Salles;
    TRequetesPlaces &Places;
    // Counted, so that it can be looked at once freed.
    TPtr<TRequetesXi> Visu;
    // Mutable because a const method hands out its address as a pointer through which the
    // transactions change it.
    mutable TCompteurTransactionnelEssai Compteur;
    // Starts at -1 so that a Destroy that did not run can be told from a table with no rows.
    static inline int32_t SallesLues = -1;
    static inline bool PlacesVivantes = false;
    static inline bool VisuDetruite = false;
};

// Adds the probe through the base's own creation steps, so it is registered, transacted and
// released like the objects from the lists.
class TBaseViVurAvecSonde : public TBaseViVur {
public:
    using TBaseViVur::TBaseViVur;
    void CreerRequetes() override {
        // The inherited step has to come first: it makes RequetesPlaces, which the next line
        // dereferences. It also puts the probe after the base's own query objects.
        TBaseViVur::CreerRequetes();
        Sonde = AjouterRequetes(Creer<TRequetesSonde>(*XiSalle, *RequetesPlaces));
    }
    // Relies on the base calling CreerRequetes before this step, since Sonde is dereferenced here.
    void CreerRequetesVisu() override {
        TBaseViVur::CreerRequetesVisu();
        // Made where the display queries are, since the school layer makes none of its own.
        Sonde->Visu = TPtr<TRequetesXi>(AjouterRequetes(Creer<TRequetesViVUR>()));
    }
    // Set by an override, so the creation steps must run once the constructors are done: a virtual
    // call from the constructor of TBaseViVur would not reach this class, and this initialiser
    // would then clear the pointer.
    TRequetesSonde *Sonde = nullptr;
};

// Takes the services from the fixture, which must therefore outlive the base, and passes a nil
// notification, which the base accepts as absent.
TPtr<TBaseViVurAvecSonde> CreerBaseAvecSonde(const TServicesBaseEssai &AServices) {
    return Creer<TBaseViVurAvecSonde>(
        0u, TPtr<IInformationApplication>(AServices.Information.get()),
        TPtr<IGestionBaseUtilisateurs>(AServices.GestionBaseUtilisateurs.get()),
        AServices.OutilDuree, TPtr<INotificationChgtTav>(), AServices.FichierVacances);
}
} // namespace

// A query object made with the base, before any store, follows the base's transactions once
// one is attached.
TEST_F(TBaseViVurTest, RequetesDansLesTransactions) {
    const TPtr<TBaseViVurAvecSonde> base = CreerBaseAvecSonde(Services);
    TSetupBaseXi(*base, TPtr<IBaseTrans>(Creer<TBaseTransMemoire>(base.get()).get()));
    TCompteurTransactionnelEssai &compteur = base->Sonde->Compteur;
    // After those of the base's own query objects.
    ASSERT_FALSE(base->ObjetsTransactionnels().empty());
    // The probe is the last query object made, so its counter is the last in the list. The count
    // after it makes sure that attaching the store did not register it twice.
    EXPECT_EQ(base->ObjetsTransactionnels().back(), &compteur);
    EXPECT_EQ(std::count(base->ObjetsTransactionnels().begin(), base->ObjetsTransactionnels().end(),
                         &compteur),
              1);
    const TPtr<ITransactionBase> transaction = base->DebuterTransaction(false);
    // The counter goes from 0 to 7 inside the transaction, and the rollback must bring back 0,
    // though the counter was made before there was a store.
    compteur.Changer(7);
    transaction->Rollback();
    EXPECT_EQ(compteur.Valeur, 0);
}

// The display-query objects go first, then the query objects, while the tables stand.
TEST_F(TBaseViVurTest, LiberationDesRequetes) {
    // Static members keep their values from one test to the next, so each is set back to the value
    // that means nothing was seen.
    TRequetesSonde::SallesLues = -1;
    TRequetesSonde::PlacesVivantes = TRequetesSonde::VisuDetruite = false;
    TPtr<TBaseViVurAvecSonde> base = CreerBaseAvecSonde(Services);
    // One room is created so that the probe can read a definite count, 1, from the table during
    // its own destruction. A table emptied before the query objects would give 0.
    TypeSalle salle;
    base->XiSalle->ValeursParDefautDe(salle);
    base->XiSalle->Creer(salle);
    // Drops the only reference, so the whole release takes place on this line and the static
    // members can be read after it.
    base = nullptr;
    EXPECT_EQ(TRequetesSonde::SallesLues, 1);
    EXPECT_TRUE(TRequetesSonde::PlacesVivantes);
    EXPECT_TRUE(TRequetesSonde::VisuDetruite);
}

// A query object held past the base is freed with it and released afterwards, real or
// stand-in, without touching what the base freed.
TEST_F(TBaseViVurTest, RequetesTenuesApresLaBase) {
    TPtr<TBaseViVur> base = Services.CreerBase();
    // Takes a counted reference on an object the base also holds, so the memory remains after the
    // base is gone and can be questioned.
    TPtr<TRequetesPlaces> places(base->RequetesPlaces);
    TPtr<TRequetesXi> enAttente(base->RequetesCoursPrevisionnel);
    TPtr<TRequetesXi> visu(base->RequetesSuppressionArticleVelmar);
    base = nullptr;
    // Being still held does not keep an object alive in use: the base destroys its query objects
    // regardless, and a holder must check this before calling anything on them.
    EXPECT_TRUE(places->EnDestruction());
    EXPECT_TRUE(enAttente->EnDestruction());
    EXPECT_TRUE(visu->EnDestruction());
    // These releases come after the tables and services are gone. They must free the memory
    // without reading anything of the base, which a memory checker would report.
    places = nullptr;
    enAttente = nullptr;
    visu = nullptr;
}

// The services under their interfaces; a nil notification is simply absent.
TEST_F(TBaseViVurTest, Services) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TPtr<IInformationApplication> information;
    TPtr<IGestionBaseUtilisateurs> utilisateurs;
    TPtr<IOutilDuree> outil;
    TPtr<IFichierVacances> vacances;
    TPtr<INotificationChgtTav> notification;
    // Asserted, because the pointer filled in by the call is compared just after. The casts put
    // both sides under the same interface type, as the service's class may hold that interface at
    // another address.
    ASSERT_TRUE(base->TryGetExtension(information));
    EXPECT_EQ(information.get(),
              static_cast<IInformationApplication *>(Services.Information.get()));
    ASSERT_TRUE(base->TryGetExtension(utilisateurs));
    EXPECT_EQ(utilisateurs.get(),
              static_cast<IGestionBaseUtilisateurs *>(Services.GestionBaseUtilisateurs.get()));
    // The field and the dictionary must lead to one object, so callers may use either.
    EXPECT_EQ(base->GestionBaseUtilisateurs.get(), utilisateurs.get());
    ASSERT_TRUE(base->TryGetExtension(outil));
    EXPECT_EQ(outil.get(), Services.OutilDuree.get());
    ASSERT_TRUE(base->TryGetExtension(vacances));
    EXPECT_EQ(vacances.get(), Services.FichierVacances.get());
    // No null entry is registered for a missing notification: the lookup itself returns false, and
    // callers need test nothing else.
    EXPECT_FALSE(base->TryGetExtension(notification));
}

namespace {
// Keeps the base it is making, for the creator's procedure to look at.
class TBaseViVurSonde : public TBaseViVur {
public:
    template <class... A>
    explicit TBaseViVurSonde(A &&...AArguments) : TBaseViVur(std::forward<A>(AArguments)...) {
        // Runs after the constructor of TBaseViVur, so the pointer is usable by a procedure that
        // is called once construction proper is over.
        EnConstruction = this;
    }
    static inline TBaseViVurSonde *EnConstruction = nullptr;
};
} // namespace

// The creator's procedure runs once, on the base's own dictionary, before any block.
TEST_F(TBaseViVurTest, ProcedureDuCreateur) {
    int appels = 0;
    // Starts at -1 so that the 0 expected below can come only from the procedure having read it.
    int blocs = -1;
    TDictionnaireExtensions *dictionnaire = nullptr;
    const TPtr<TBaseViVurSonde> base = Creer<TBaseViVurSonde>(
        0u, TPtr<IInformationApplication>(Services.Information.get()),
        TPtr<IGestionBaseUtilisateurs>(Services.GestionBaseUtilisateurs.get()), Services.OutilDuree,
        TPtr<INotificationChgtTav>(), Services.FichierVacances,
        [&](TDictionnaireExtensions &ADictionnaire) {
            ++appels;
            dictionnaire = &ADictionnaire;
            // The base is reached through the static member because Creer has not returned yet and
            // the variable base is still empty. Zero blocks at this moment lets the procedure add
            // extensions that the blocks may need.
            blocs = TBaseViVurSonde::EnConstruction->NombreParametres();
            TPtr<IInformationApplication> information;
            // The given services are already in the dictionary when the procedure runs, so it can
            // look them up, and adding one of them again is a duplicate.
            EXPECT_TRUE(TAccesseurDictionnaireExtensions::TryGet(ADictionnaire, information));
        });
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(blocs, 0);
    // Compared by address: what the procedure adds goes into the base's dictionary itself and not
    // into a copy.
    EXPECT_EQ(dictionnaire, &base->DictionnaireExtensions());
}

// A second registration of a given service is refused, and the construction with it: what
// was made is freed (the sanitizer's leak check holds the rest).
TEST_F(TBaseViVurTest, ServiceEnregistreDeuxFois) {
    try {
        // The procedure registers an identifier the base has already registered, and the
        // dictionary's exception must pass through the construction to the caller.
        Services.CreerBase(FRANCE, [&](TDictionnaireExtensions &ADictionnaire) {
            ADictionnaire.AjouterExtension(IInformationApplication::IID,
                                           TPtr<IInterface>(static_cast<IInformationApplication *>(
                                               Services.Information.get())));
        });
        // Reached only when no exception came; without it the test would pass on a base that
        // accepted the duplicate.
        FAIL() << "construction acceptée";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Doublons non autorisés"_s);
    }
}

// The country defaults come from the country at construction; the grid record of a new
// base from the country at the call.
TEST_F(TBaseViVurTest, ValeursSelonPays) {
    const TPtr<TBaseViVur> italie = Services.CreerBase(ITALIE);
    EXPECT_EQ(italie->ParametresSelonPays.PlacesParSequenceDef, 1u);
    EXPECT_EQ(italie->ParametresSelonPays.BaremeNotationParDefaut, 10);
    EXPECT_EQ(italie->OriginesNiveauxACreer(), italie->ParametresSelonPays.NiveauxParDefaut);

    // The service now says France while the base was made for Italy, which separates what was
    // fixed at construction from what is read at the call.
    Services.Information->FPays = FRANCE;
    italie->InitialiserParametresParDefaut();
    // 2 places per sequence is the French value, where the Italian default above was 1, so the
    // grid follows the country of the moment.
    EXPECT_EQ(italie->ParametresGrille->GetPlacesParSequence(), 2u);
    EXPECT_EQ(italie->ParametresGrille->GetSequencesParJour(), 10u);
    // The marking scale remains 10, the Italian default taken at construction, since it comes from
    // the base's stored defaults.
    EXPECT_EQ(italie->ParametresNotation->GetBaremeServiceNotation(), 10);
}

// The purged tables, in their order, whatever their state; a purge keeps a contact row a
// room refers to and deletes the other.
TEST_F(TBaseViVurTest, Purge) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    // Compared as a list, so the order counts along with the content.
    EXPECT_EQ(b.ClassesTablesAPurger(),
              (QList<TClass>{ClasseDe(b.XiAuthentifiant), ClasseDe(b.XiContenuDeCours),
                             ClasseDe(b.XiContraintesProfesseur), ClasseDe(b.XiContraintesClasse),
                             ClasseDe(b.XiCoordonnees), ClasseDe(b.XiFichierExterne),
                             ClasseDe(b.XiTravailAFaire)}));
    TypeCoordonnees coordonnees;
    b.XiCoordonnees->ValeursParDefautDe(coordonnees);
    // Two rows with the same content, so the only difference the purge can see is the reference
    // made below from the room.
    const uint32_t seule = b.XiCoordonnees->Creer(coordonnees);
    const uint32_t liee = b.XiCoordonnees->Creer(coordonnees);
    TypeSalle salle;
    b.XiSalle->ValeursParDefautDe(salle);
    salle.NumeroCoordonnees = liee;
    b.XiSalle->Creer(salle);
    // Tables are purged by reference and not by content: liee stays because the room holds its
    // number, and seule goes because nothing does.
    b.PurgerArticlesNonReferences();
    EXPECT_FALSE(b.XiCoordonnees->Existe(seule));
    EXPECT_TRUE(b.XiCoordonnees->Existe(liee));
}

TEST_F(TBaseViVurTest, CarteIdentite) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    // A new base has no identity card and answers with an empty string. The change through the
    // parameters shows at the next call, so the value is not kept from construction.
    EXPECT_EQ(base->CarteIdentiteBase(), QString());
    base->ParametresPropriete->SetCarteIdentite(u"X"_s);
    EXPECT_EQ(base->CarteIdentiteBase(), u"X"_s);
}

// The association holds the real lines only; the timetable-resource class function
// answers for the six resources.
TEST_F(TBaseViVurTest, AssociationParGenre) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    // The same table answers to several enumerations, each with its own function or overload, and
    // so each with its own line in the lists. A wrong line in one does not show in the others,
    // which is why rooms are asked for so many times.
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreArticleDispo(GA_Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreFamille(FAM_Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreRessourceEx(SalleEx), b.XiSalle);
    EXPECT_EQ(b.TableDeGenre(GPDS_Salle), b.XiSalle);
    EXPECT_EQ(b.TableDeGenre(GLI_Salle), b.XiSalle);
    EXPECT_EQ(b.TableDeGenre(GSN_DisciplineBrevet), b.XiMetaMatiere);
    EXPECT_EQ(b.TableDeGenre(GSN_Service), b.XiService);
    EXPECT_EQ(b.TableDeGenre(tGEC_Palier), b.XiPalier);
    EXPECT_EQ(b.TableDeGenre(tGEC_Pilier), b.XiPilierDeCompetence);
    EXPECT_EQ(b.TableDeGenre(tGEC_SousItem), b.XiSousItem);
    EXPECT_EQ(b.TableDeGenre(GR_Metamatiere), b.XiMetaMatiere);
    EXPECT_EQ(b.TableDeGenre(GPA_Personnel), b.XiAutorisationPersonnel);
    EXPECT_EQ(b.TableDeGenre(GNPS_Sanction), b.XiNatureSanction);
    EXPECT_EQ(b.TableDeGenre(tGE_EvaluationHistorique), b.XiEvaluationHistorique);
    EXPECT_EQ(b.TableDeGenre(GNS_Offre), b.XiOffreDeStage);
    // The general form takes the enumeration's type information and a plain number, for callers
    // that know the type only at run time. It must agree with the typed form used above.
    EXPECT_EQ(b.XiDeGenre(InfoType<TypeGenreRessource>(), int32_t(TypeGenreRessource::Salle)),
              b.XiSalle);
    // None, and pending lines: no table.
    EXPECT_EQ(b.XiDeGenreFamille(FAM_Aucun), nullptr);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Aucun), nullptr);
    EXPECT_EQ(b.XiDeGenreIndividuAuteur(GIA_Administratif), nullptr);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Classe), b.XiClasse);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::PartieDivision), b.XiPartieDeClasse);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Rencontre), b.XiRencontre);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Session), b.XiSessionRencontre);
    // A value without a table gives null and not an error, so callers must test the result before
    // using it.
    EXPECT_EQ(b.TableDeGenre(GIE_Autres), nullptr);
    EXPECT_EQ(b.TableDeGenre(GIE_Rencontre), b.XiRencontre);
    EXPECT_EQ(b.TableDeGenre(GIE_ConseilDeClasse), b.XiConseilDeClasse);
    EXPECT_EQ(b.TableDeGenre(InternetEntite_ClasseAvecElevesRattaches), b.XiClasse);
    EXPECT_EQ(b.TableDeGenre(InternetEntite_Groupe), b.XiGroupe);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Responsable), b.XiResponsable);
    EXPECT_EQ(b.XiDeParticipantConseil(PC_Eleve), b.XiEleve);
    EXPECT_EQ(b.XiDeParticipantConseil(PC_Professeur), b.XiProfesseur);
    EXPECT_EQ(b.XiDeGenreConvocationConseil(GCC_Eleve), b.XiEleve);
    EXPECT_EQ(b.XiDeGenreConvocationConseil(GCC_President), b.XiPersonnel);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Classe), b.XiClasse);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Partie), b.XiPartieDeClasse);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Groupe), b.XiGroupe);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Materiel), b.XiMateriel);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Professeur), b.XiProfesseur);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Professeur), b.XiProfesseur);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Professeur), b.XiProfesseur);
    // Of the cancellation causes, only an absence has a table behind its causing row.
    for (int32_t cause = cacAbsence; cause <= cacDorvaneSuperposition; ++cause)
        EXPECT_EQ(b.XiDeGenre(InfoType<TypeCauseAnnulationCours>(), cause),
                  cause == cacAbsence ? static_cast<TXiClientServeur_ *>(b.XiAbsenceRessource)
                                      : nullptr)
            << cause;

    using B = TBaseViVur;
    // This function gives a class, and needs no base to do so. The six resources get their own;
    // pupil, subject and partition get the teacher's class as a fallback, unlike
    // XiDeGenreRessource, which looks for the table of the value itself.
    const struct {
        TypeGenreRessource Genre;
        TClass Classe;
    } cas[] = {
        {TypeGenreRessource::Professeur, ClasseDe(b.XiProfesseur)},
        {TypeGenreRessource::Groupe, ClasseDe(b.XiGroupe)},
        {TypeGenreRessource::Classe, ClasseDe(b.XiClasse)},
        {TypeGenreRessource::PartieDivision, ClasseDe(b.XiPartieDeClasse)},
        {TypeGenreRessource::Salle, ClasseDe(b.XiSalle)},
        {TypeGenreRessource::Materiel, ClasseDe(b.XiMateriel)},
        {TypeGenreRessource::Eleve, ClasseDe(b.XiProfesseur)},
        {TypeGenreRessource::Matiere, ClasseDe(b.XiProfesseur)},
        {TypeGenreRessource::Partition, ClasseDe(b.XiProfesseur)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(B::TableDeGenreRessource(c.Genre), c.Classe) << int(c.Genre);
}

namespace {
// The numbers of the rows a table is told it has changed, while it lives.
class TEcouteModifications : public TAccrocheXi {
public:
    // Listens from construction to destruction, so the table must outlive it. The destructor has
    // to unregister it, or the table would go on calling an object that no longer exists.
    explicit TEcouteModifications(TCustomXi &ATable) : FTable(ATable) {
        FTable.AjouterAccroche(this);
    }
    ~TEcouteModifications() override { FTable.RetirerAccroche(this); }
    QList<uint32_t> Modifies;

private:
    // Accepts whatever it is asked, so listening does not alter what the table does; the changes
    // are noted once they are made, in the order they happen.
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override {}
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t ANumero, const void *) override { Modifies.append(ANumero); }
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}

    TCustomXi &FTable;
};

// Returns 0 when no transaction is open, which lets the test compare levels before and after
// without a special case. A store must be attached to the base.
int32_t NiveauTransaction(TBaseXi &ABase) {
    const TPtr<ITransactionBase> t = ABase.Stockage()->GetTransactionCourante();
    return t ? t->Niveau() : 0;
}
} // namespace

// The two flags of each course follow its status and alternance; a course already right is
// not written, and the base opens no transaction of its own.
TEST(IndicateursCours, Recalcul) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TBaseEcoleEssai &b = *base;
    TXiCours &cours = *b.XiCours;
    // A weekly alternance of the year, the one a weekly course of the whole year fits.
    const uint32_t hebdo = b.XiAlternance->Creer(
        TypeAlternance{0, OCA_Utilisateur, u"HEBDO"_s, 0, {TypeFrequencePlace::H}, DomainePlein});
    // Ties the weekly alternance to the predefined period, the whole year. The other alternance
    // below gets no such row and has another frequency, so it does not fit the same course.
    b.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
        TypeRelationAlternancePeriodeCalendrierCalendrier{
            0, OCRAPCC_Utilisateur, hebdo, b.XiPeriodeCalendrier->NumeroPeriodePredefinie(), 0});
    const uint32_t autre = b.XiAlternance->Creer(
        TypeAlternance{0, OCA_Utilisateur, u"QZ"_s, 0, {TypeFrequencePlace::QZ1}, DomainePlein});

    // Stored flags first, expected flags last. The three other statuses here clear both flags
    // whatever was stored. A normal course is in the domain, and is automatic only with the weekly
    // alternance: with autre the second flag goes to false.
    const struct {
        TypeStatutCours statut;
        uint32_t alternance;
        bool dansDomaine, automatique;
        bool dansDomaineAttendu, automatiqueAttendu;
    } cas[] = {
        {ConseilDeClasse, hebdo, true, true, false, false},
        {EnseignementRemplacement, hebdo, false, true, false, false},
        {EnseignementHistorique, hebdo, true, false, false, false},
        {EnseignementRemplacement, hebdo, false, false, false, false},
        {EnseignementNormal, hebdo, false, false, true, true},
        {EnseignementNormal, hebdo, true, true, true, true},
        {EnseignementNormal, autre, true, true, true, false},
        {EnseignementNormal, autre, false, false, true, false},
        {EnseignementNormal, autre, true, false, true, false},
    };
    QList<uint32_t> numeros;
    for (const auto &c : cas) {
        const uint32_t n = CreerCours(b, DomainePlein, [&](TypeCours &ACours) {
            ACours.Periode = TypeGenrePeriode::SemaineAB;
            ACours.NumeroAlternance = c.alternance;
        });
        // The flags are written onto the finished row, after creation, so that each course starts
        // with exactly the values of its case, including wrong ones for the recalculation to
        // correct.
        TypeCours r = cours.GetExistant(n);
        r.StatutCours = c.statut;
        r.DansDomaine = c.dansDomaine;
        r.AlternanceAutomatique = c.automatique;
        ASSERT_TRUE(cours.EcrireArticle(n, &r));
        numeros.append(n);
    }
    // Checks the setting itself: unless the weekly alternance is the one found for such a course,
    // the expected automatic flags would mean nothing.
    ASSERT_EQ(b.RequetesAlternance->NumeroAlternanceDuCours(cours.GetExistant(numeros[0])), hebdo);

    // Outside a transaction, then inside one, which stays open at its level.
    for (const bool enTransaction : {false, true}) {
        SCOPED_TRACE(enTransaction);
        TPtr<ITransactionBase> transaction;
        // The first round leaves the pointer empty, hence the test before the rollback at the end.
        if (enTransaction) transaction = b.DebuterTransaction(false);
        const int32_t niveau = NiveauTransaction(b);
        // Declared after the transaction and made in each round, so it notes the writes of this
        // recalculation alone and stops listening before the transaction is released.
        TEcouteModifications ecoute(cours);
        b.RecalculerIndicateursCours();
        // Outside a transaction the level is 0 before and after; inside one, the caller's
        // transaction is neither closed nor left with another on top of it.
        EXPECT_EQ(NiveauTransaction(b), niveau);
        QList<uint32_t> ecrits;
        for (qsizetype i = 0; i < numeros.size(); ++i) {
            const auto &c = cas[i];
            const TypeCours r = cours.GetExistant(numeros[i]);
            EXPECT_EQ(r.DansDomaine, c.dansDomaineAttendu) << i;
            EXPECT_EQ(r.AlternanceAutomatique, c.automatiqueAttendu) << i;
            EXPECT_EQ(r.StatutCours, c.statut) << i;
            EXPECT_EQ(r.NumeroAlternance, c.alternance) << i;
            // Of the nine cases, those at 0, 1, 2, 4, 6 and 7 have a flag to correct and are
            // expected once each, in order of creation. Those at 3, 5 and 8 are already right and
            // must not be written.
            if (!enTransaction &&
                (c.dansDomaine != c.dansDomaineAttendu || c.automatique != c.automatiqueAttendu))
                ecrits.append(numeros[i]);
        }
        // The second pass finds every flag right and writes nothing.
        EXPECT_EQ(ecoute.Modifies, ecrits);
        if (transaction) transaction->Rollback();
    }
}

// Every level of the base's store carries the lock counters' information at its place,
// the other places stay empty until their owners fill them; a rollback gives the
// counters back.
TEST_F(TBaseViVurTest, InformationsDesTransactions) {
    const TPtr<TBaseViVurAvecSonde> base = CreerBaseAvecSonde(Services);
    TSetupBaseXi(*base, TPtr<IBaseTrans>(Creer<TBaseTransMemoire>(base.get()).get()));
    // The places are indexed by constants of which this is the last, so the number of places is
    // one more, even though several are not filled yet.
    EXPECT_EQ(base->NombreFournisseursInfosTransaction(), pitViolationsContraintes + 1);
    // The counters found by type must be the very object the base holds in its field, since the
    // test changes them through one and the transactions follow them through the other.
    TCompteursVerrouillagesDizudo &c = *base->Get<TCompteursVerrouillagesDizudo>();
    EXPECT_EQ(&c, base->CompteursVerrouillages.get());
    // Changed before any transaction opens, so this 1 is the state the rollback has to give back,
    // not 0.
    c.FPourMajAnnulations.IncCompteur(1);
    {
        const TPtr<ITransactionBase> t1 = base->DebuterTransaction(false);
        c.FPourCompactageCours.IncCompteur(1);
        const TPtr<ITransactionBase> t2 = t1->DebuterTransaction(false);
        // Changed from 1 to 0 at the inner level, together with the domain on the next line, so
        // that the commit has something to pass to the outer level.
        c.FPourMajAnnulations.IncCompteur(-1);
        c.AjouterDomaineMajAnnulations(TypeDomaine(0b10));
        // The inner commit keeps its changes only within t1: the counter reads 0 right after it,
        // but the rollback of t1 undoes them too.
        t2->Commit();
        EXPECT_EQ(c.FPourMajAnnulations.Compteur(), 0);
        t1->Rollback();
    }
    // Undone at both levels: this counter was raised in t1 and returns to 0, the other was lowered
    // in t2 and returns to 1, and the domain added in t2 is empty again.
    EXPECT_EQ(c.FPourCompactageCours.Compteur(), 0);
    EXPECT_EQ(c.FPourMajAnnulations.Compteur(), 1);
    EXPECT_EQ(c.GetDomaineMajAnnulations().Valeur, 0u);
}
