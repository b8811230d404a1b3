/*
 * Exercises the calculation settings block: its numbered setters and their replay, its new-base
 * values, the packing of diagnostic sets and the values it derives from the grid, the country and
 * the runtime options. A setter changes the block and leaves a text record with the partner;
 * replaying those records on a second block must give the same serialised fields. The fixture
 * keeps hold of the grid the block was built on, so a test can alter the grid and watch the block
 * follow. One test also writes to the global OptionsDizudo and must put it back.
 */
#include "school/parametres/ParametresCalculateur.h"

#include "school/options/OptionsDizudo.h"
#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The default constructor makes one grid and delegates, so the block and the Grille member share
// the same object. Creating a second grid for the member would leave the tests changing one the
// block never reads.
struct TCalculateurEssai : TBlocEssai<TParametresCalculateur> {
    TPtr<TParametresGrille> Grille;
    TCalculateurEssai() : TCalculateurEssai(Creer<TParametresGrille>()) {}
    explicit TCalculateurEssai(const TPtr<TParametresGrille> &AGrille)
        : TBlocEssai(AGrille), Grille(AGrille) {}
};

// A scoped enumeration does not convert to a subscript by itself, hence the explicit cast for the
// weight tables.
constexpr size_t Rang(TypeGenreOption AGenre) { return size_t(AGenre); }

} // namespace

// Setters by position; the rankings take their subscripts from 1, the choices of
// optimisation two subscripts, named in order in the change.
TEST(ParametresCalculateur, SettersEtRejeu) {
    // The read-write interface adds 26 methods to the read one, which matches setter numbers 0 to
    // 25; cSetPrioritePlaceUnique, at 25, is the last.
    EXPECT_EQ(TDeclarationInterface<IParametresCalculateurRW>::NombreMethodes -
                  TDeclarationInterface<IParametresCalculateur>::NombreMethodes,
              26);
    static_assert(_TParametresCalculateur::cSetChoixOptim == 9 &&
                  _TParametresCalculateur::cSetPrioritePlaceUnique == 25);
    TCalculateurEssai t;
    TParametresCalculateur &c = *t.Bloc;
    // Each record below reads as the setter's number, its named arguments, then after the bar the
    // count of subscripts: 2 for type and rank here, 1 for a single rank or genre, 0 for a plain
    // value.
    c.SetChoixOptim(ttoClasses, 3, tcoAucun);
    c.SetChoixOptimConseil(4, tcocAucun);
    c.SetBornesMultiCalculPas(9, -7);
    c.SetOptionsCalcul(TypeGenreOption::TrouQuinzaine, 12);
    // DiagOccupe has no bit in the packed form, so the change shows 16, which is bit 4 for
    // DiagRecreation alone.
    c.SetIndispANePasAppliquer({DiagRecreation, DiagOccupe});
    c.SetRegroupementRencontres({rrProfs, rrResponsables});
    EXPECT_EQ(t.Partenaire->FChangements,
              (QStringList{u"9: ATypeOptimChoixOptim=1, AOrdreChoixOptim=3, AChoixOptim=4 | 2"_s,
                           u"22: AOrdreChoixOptimConseil=4, AChoixOptimConseil=4 | 1"_s,
                           u"20: AGenreBornesMultiCalculPas=9, ABornesMultiCalculPas=-7 | 1"_s,
                           u"17: AGenreOptionsCalcul=10, AOptionsCalcul=12 | 1"_s,
                           u"5: AIndispANePasAppliquer=16 | 0"_s,
                           u"3: ARegroupementRencontres=3 | 0"_s}));
    // Writing rank 3 for the classes must leave rank 3 for the teachers as it was, so the type
    // subscript really selects a separate ranking.
    EXPECT_EQ(c.GetChoixOptim(ttoClasses, 3), tcoAucun);
    EXPECT_EQ(c.GetChoixOptim(ttoProfs, 3), tcoDJLibres);
    struct CasIndice {
        TypeTypeOptim type;
        TypeOrdreOptim ordre;
    };
    // Ranks run from 1 to 3 and there are two types, so the cases fall just below, just above and
    // beside the valid range. Getter and setter must both refuse them.
    for (const CasIndice i :
         {CasIndice{ttoProfs, 0}, CasIndice{ttoClasses, 4}, CasIndice{TypeTypeOptim(2), 1}}) {
        EXPECT_THROW(c.GetChoixOptim(i.type, i.ordre), ERangeError);
        EXPECT_THROW(c.SetChoixOptim(i.type, i.ordre, tcoTrous), ERangeError);
    }
    EXPECT_THROW(c.GetBornesMultiCalculDebut(0), ERangeError);
    EXPECT_THROW(c.SetChoixOptimConseil(5, tcocTrous), ERangeError);

    TCalculateurEssai cible;
    t.Rejouer(*cible.Bloc);
    // The replayed set holds only what its packed form carries.
    EXPECT_EQ(cible.Bloc->GetIndispANePasAppliquer(), TypeDiagnostics{DiagRecreation});
    EXPECT_EQ(cible.Champs(), t.Champs());
    const QByteArray champs = cible.Champs();
    // 26 is the first number after the last setter. Unlike a bad subscript, an unknown number is
    // ignored without an exception, and the serialised fields stay the same byte for byte.
    for (const uint32_t numero : {26u, 1000u})
        cible.Bloc->AppliquerModification(numero, TDictionnaireParametres());
    EXPECT_EQ(cible.Champs(), champs);
}

// A new base: the country's weights but no penalty on half-hour gaps, the standard
// rankings, nothing recorded.
TEST(ParametresCalculateur, NouvelleBase) {
    TCalculateurEssai t;
    TParametresCalculateur &c = *t.Bloc;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    // Weights of -50, -40, -30 and so on differ from one rank to the next, so a weight copied to
    // the wrong place would show in the comparison of whole tables.
    for (size_t g = 0; g < pays.OptionsCalculDef.size(); ++g)
        pays.OptionsCalculDef[g] = int32_t(g) * 10 - 50;
    pays.RegrouperAutourDemiPensionDef = true;
    c.InitialiserNouvelleBase(pays);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    TypeOptions attendu = pays.OptionsCalculDef;
    // This weight is the one departure from the country's table; the rest must be copied
    // unchanged.
    attendu[Rang(TypeGenreOption::DemiHeureStupide)] = 0;
    EXPECT_EQ(c.GetOptionsCalculTableau(), attendu);
    EXPECT_EQ(c.GetOptionsCalcul(TypeGenreOption::DemiHeureStupide), 0);
    EXPECT_TRUE(c.GetRegrouperAutourDemiPension() && c.GetRepartitionServicesDP());
    EXPECT_EQ(c.GetRegroupementRencontres(), TypeRegroupementRencontre{rrResponsables});
    for (const TypeTypeOptim type : {ttoProfs, ttoClasses})
        EXPECT_EQ(c.GetListePrioOptim(type),
                  (TypeListePrioOptim{tcoDJLibres, tcoTrous, tcoIsoles}));
    EXPECT_EQ(c.GetListePrioOptimConseil(),
              (TypeListePrioOptimConseil{tcocSuperpositionsConseils, tcocSuperpositionsCours,
                                         tcocJoursLibres, tcocTrous}));
    EXPECT_EQ(c.GetGenreSuperpositionConseil(), tgscAucun);
    EXPECT_TRUE(c.GetIndispANePasAppliquer().EstVide());
    // The three setters write separate parts of the record at subscript 2, and the combined getter
    // must bring them back together. Distinct values reveal a swap of start, end and step.
    c.SetBornesMultiCalculDebut(2, 1);
    c.SetBornesMultiCalculFin(2, 9);
    c.SetBornesMultiCalculPas(2, 4);
    const TypeBornesMultiCalcul bornes = c.GetBornesMultiCalcul(2);
    EXPECT_EQ(bornes.Debut, 1);
    EXPECT_EQ(bornes.Fin, 9);
    EXPECT_EQ(bornes.Pas, 4);
}

// Seven diagnostics pack into bits 0 to 6; the others, and higher bits, are lost.
TEST(ParametresCalculateur, DiagnosticsANePasAppliquer) {
    // The highest diagnostic tested here is number 78, past the 64 bits of an integer, so the set
    // cannot be stored as it stands. The conversion gives seven chosen diagnostics bits of their
    // own, in the order listed below.
    static_assert(sizeof(TypeDiagnostics) == 10 && DiagIndisponibiliteSoupleMateriel == 78);
    using M = TMethodesDiagnosticsANePasAppliquer;
    const TypeDiagnostics sept{DiagIndisponibiliteSoupleClasse,
                               DiagIndisponibiliteSoupleProf,
                               DiagIndisponibiliteSoupleSalle,
                               DiagIndisponibiliteSoupleCours,
                               DiagRecreation,
                               DiagIndisponibiliteSouplePersonnel,
                               DiagIndisponibiliteSoupleMateriel};
    // DiagRecreation is fifth in the list, hence bit 4 and 16; the seventh gives 64. A full set
    // yields 1 + 2 + 4 + 8 + 16 + 32 + 64 = 127, since the other diagnostics add nothing.
    EXPECT_EQ(M::EnsembleEnInt64({DiagOccupe, DiagRecreation}), 16);
    EXPECT_EQ(M::EnsembleEnInt64(TypeDiagnostics::Plein()), 127);
    EXPECT_EQ(M::EnsembleEnInt64({DiagIndisponibiliteSoupleMateriel}), 64);
    EXPECT_EQ(M::Int64EnEnsemble(16), TypeDiagnostics{DiagRecreation});
    // 255 has bit 7 set besides the seven known ones, and -1 has all 64 bits set; both read back
    // as the same seven diagnostics. With 128 no known bit is left, so the set is empty.
    EXPECT_EQ(M::Int64EnEnsemble(255), sept);
    EXPECT_EQ(M::Int64EnEnsemble(-1), sept);
    EXPECT_TRUE(M::Int64EnEnsemble(128).EstVide());
}

// Adding two results unites their diagnostics. Where both hold the same diagnostic the right
// operand's details replace the left's, as with 9, 9, 9, 9 for DiagJourFerie; details the right
// operand has for a diagnostic outside its own set must not overwrite anything.
TEST(ParametresCalculateur, DiagnosticsEtDetailMatieres) {
    TypeDiagnosticsEtDetailMatieres a, b;
    a.Diagnostics = {DiagOccupe, DiagJourFerie};
    a.DetailMatieres[DiagOccupe] = {1, 2, 3, 4};
    a.DetailMatieres[DiagJourFerie] = {5, 6, 7, 8};
    b.Diagnostics = {DiagJourFerie, DiagHorsGrille};
    b.DetailMatieres[DiagJourFerie] = {9, 9, 9, 9};
    b.DetailMatieres[DiagHorsGrille] = {10, 0, 0, 0};
    b.DetailMatieres[DiagOccupe] = {99, 99, 99, 99}; // not among B's diagnostics
    const TypeDiagnosticsEtDetailMatieres r = a + b;
    EXPECT_EQ(r.Diagnostics, (TypeDiagnostics{DiagOccupe, DiagJourFerie, DiagHorsGrille}));
    EXPECT_EQ(r.DetailMatieres[DiagOccupe], (TypeMatieresDuDiagnostic{1, 2, 3, 4}));
    EXPECT_EQ(r.DetailMatieres[DiagJourFerie], (TypeMatieresDuDiagnostic{9, 9, 9, 9}));
    EXPECT_EQ(r.DetailMatieres[DiagHorsGrille], (TypeMatieresDuDiagnostic{10, 0, 0, 0}));
}

TEST(ParametresCalculateur, ValeursDeduites) {
    TCalculateurEssai t;
    TParametresCalculateur &c = *t.Bloc;
    t.Grille->SetSequencesParJour(8);
    // The grid is changed after the block was built on it, and the limit follows: 8 sequences give
    // 80.
    EXPECT_EQ(c.GetLimiteMaxPoids(), 80);

    // Grouping and free-day weights against the country's spreading values and defaults;
    // the spreading values are tested first.
    struct CasEtalement {
        int32_t etalementR, etalementJ, defautR, defautJ, poidsR, poidsJ;
        uint8_t etat;
    };
    // In the first row the spreading values equal the defaults, and the answer is 1 because
    // spreading is tested first. Otherwise 5, 6 matches spreading for 1 and 1, 2 matches the
    // defaults for 0. The pair 5, 2 takes one weight from each side, matches neither and gives 2.
    const CasEtalement cas[] = {
        {5, 6, 5, 6, 5, 6, 1},
        {5, 6, 1, 2, 5, 6, 1},
        {5, 6, 1, 2, 1, 2, 0},
        {5, 6, 1, 2, 5, 2, 2},
    };
    for (const CasEtalement &e : cas) {
        TypeParametresSelonPays pays;
        pays.OptionsSecondairesEtalementCours = {e.etalementR, e.etalementJ, true};
        pays.OptionsCalculDef[Rang(TypeGenreOption::Regroupement)] = e.defautR;
        pays.OptionsCalculDef[Rang(TypeGenreOption::JourneeLibre)] = e.defautJ;
        // Initialising loads the weights from the country's defaults, so it has to come before the
        // two setters; the other way round it would wipe out the row's weights.
        c.InitialiserNouvelleBase(pays);
        c.SetOptionsCalcul(TypeGenreOption::Regroupement, e.poidsR);
        c.SetOptionsCalcul(TypeGenreOption::JourneeLibre, e.poidsJ);
        EXPECT_EQ(c.GetEtatEtalementCours(), e.etat) << e.poidsR << "," << e.poidsJ;
    }
}

// The runtime option, except in a week's calculation when it says so, or when the
// cliques are switched off.
TEST(ParametresCalculateur, StrategieCliques) {
    TCalculateurEssai t;
    TParametresCalculateur &c = *t.Bloc;
    // The option is global to the program. It is saved here and restored on the last line, which
    // is reached even after a failed check because EXPECT does not leave the test.
    const TypeStrategieCliques option = OptionsDizudo.evaluateur.strategie_cliques;
    struct Cas {
        TypeStrategieCliques option;
        bool desactivees, enSemaine;
        TypeStrategieCliques resultat;
    };
    // The first two rows differ just by the week flag: the strategy that excepts the week becomes
    // cCliquesIgnorer inside it and stays itself outside. cCliquesExactes ignores that flag, and
    // switching the cliques off wins over both strategies.
    const Cas cas[] = {
        {cCliquesParJourSaufTavSemaine, false, true, cCliquesIgnorer},
        {cCliquesParJourSaufTavSemaine, false, false, cCliquesParJourSaufTavSemaine},
        {cCliquesExactes, false, true, cCliquesExactes},
        {cCliquesExactes, true, false, cCliquesIgnorer},
        {cCliquesParJourSaufTavSemaine, true, true, cCliquesIgnorer},
    };
    for (const Cas &k : cas) {
        OptionsDizudo.evaluateur.strategie_cliques = k.option;
        c.SetCliquesDesactivees(k.desactivees);
        EXPECT_EQ(c.GetStrategieCliques(k.enSemaine), k.resultat)
            << int(k.option) << k.desactivees << k.enSemaine;
    }
    OptionsDizudo.evaluateur.strategie_cliques = option;
}
