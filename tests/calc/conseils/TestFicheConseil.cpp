/*
 * Checks the sheet that gathers one or more councils into lines by kind of resource, with
 * availability and diagnostic data by place. The tests store councils, participants, courses and
 * unavailabilities in Base, open a TypeFicheConseil on one council, then add, remove or
 * recalculate and read the same sheet again. Courses are handled by course number and converted
 * with ConseilDe where the sheet wants a council number. What is stored after the sheet is filled
 * shows up once it is recalculated. The last test leaves the sheet aside and measures how far a
 * placed council could be lengthened.
 */
#include "calc/conseils/ConseilsEssai.h"

#include "calc/conseils/FicheConseil.h"

#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"

using namespace Qt::StringLiterals;

namespace {

// Adds to the shared council fixture the records that matter to a sheet: summoned persons, and
// unavailabilities of a teacher or of a whole council.
struct FicheConseil : TConseilsEssai {
    // ACours is the course number returned by Conseil; the record itself holds the council number,
    // hence the conversion.
    void Convoquer(uint32_t ACours, TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                   bool AObligatoire = true) {
        Base->XiConvocationConseil->Creer(
            TypeConvocationConseil{0, ConseilDe(ACours), AGenre, APersonne, AObligatoire});
    }
    // Both bounds are included: passing P(1, 2) twice blocks exactly one place. The record belongs
    // to the fixture's Session, not to one council.
    void IndispoProf(uint32_t AProf, uint32_t ADebut, uint32_t AFin) {
        Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, Session, ADebut, AFin, PC_Professeur, AProf});
    }
    // AFin is included here too: 0 to 3 blocks four places.
    void IndispoConseil(uint32_t ACours, uint32_t ADebut, uint32_t AFin) {
        Base->XiIndisponibiliteConseil->Creer(
            TypeIndisponibiliteConseil{0, ConseilDe(ACours), ADebut, AFin});
    }
    // Matches kind and number together, since numbers alone do not tell one kind of resource from
    // another. The pointer goes into AFiche.ListeRubriques, so look the line up again after a call
    // that changes the sheet.
    static const TypeRubriqueConseil *Ligne(const TypeFicheConseil &AFiche,
                                            TypeGenreRubriqueConseil AGenre, uint32_t ANumero) {
        for (const TypeRubriqueConseil &l : AFiche.ListeRubriques)
            if (l.GenreRubriqueConseil == AGenre && l.NumeroRessource == ANumero) return &l;
        // Tests use null as the sign that a line is gone, so a caller that dereferences the result
        // directly must know the line exists.
        return nullptr;
    }
};

TEST_F(FicheConseil, LignesFusionneesEtRetirees) {
    // c1 has the fixture's default duration of 2 and c2 has 3, which gives the total of 5 below
    // and leaves 3 once c1 is removed.
    const uint32_t c1 = Conseil(P(0, 0)), c2 = Conseil(P(1, 0), APoser, 3);
    const uint32_t dupont = Prof(u"Dupont"_s), martin = Prof(u"Martin"_s);
    const uint32_t classe = Base->CreerClasse(u"6A"_s), lea = Base->CreerEleve(u"Durand"_s);
    // Twice in the same weeks: two associated councils on one line.
    Participer(c1, G::Professeur, dupont);
    Participer(c1, G::Professeur, dupont);
    Participer(c1, G::Professeur, martin, false);
    Participer(c1, G::Classe, classe);
    Convoquer(c1, GCC_Eleve, lea);
    Convoquer(c2, GCC_Eleve, lea, false);

    TypeFicheConseil f;
    OuvrirFicheConseil(*Base, ConseilDe(c1), false, false, f);
    AjouterConseilAFiche(*Base, ConseilDe(c2), true, f);
    EXPECT_EQ(f.DureeDesCours, 5u);
    EXPECT_EQ(f.NombrePlacesSession, KJours * KHoraires);
    ASSERT_NE(Ligne(f, RubProfesseurConseil, dupont), nullptr);
    // The two participations are counted on the line, while Dupont adds just one to the
    // participants checked further down.
    EXPECT_EQ(Ligne(f, RubProfesseurConseil, dupont)->NombreConseilsAssocies, 2);
    EXPECT_EQ(Ligne(f, RubProfesseurConseil, dupont)->NombreConseilsObligatoires, 2);
    EXPECT_EQ(Ligne(f, RubProfesseurConseil, martin)->NombreConseilsObligatoires, 0);
    EXPECT_EQ(Ligne(f, RubEleveConseil, lea)->NombreConseilsAssocies, 2);
    EXPECT_EQ(Ligne(f, RubEleveConseil, lea)->NombreConseilsObligatoires, 1);
    // Additions, not people: Dupont, Martin and Lea twice; the class is no participant.
    EXPECT_EQ(f.NombreParticipants, 4);
    // Dupont and Lea's summons to c1 are mandatory; Martin and Lea's summons to c2 are optional.
    EXPECT_EQ(f.NombreParticipantsObligatoires, 2);
    // Eight heading lines, two teachers, a class and a pupil, by kind then rank.
    EXPECT_EQ(f.NombreRubriques, 12u);
    EXPECT_EQ(f.NombreRubriquesDuGenre[RubProfesseurConseil], 3);
    // Positions start at 1: the room kind has just its heading and sits at 12, the last of the 12
    // lines.
    EXPECT_EQ(f.LignePremiereRubrique[RubClasseConseil], 6);
    EXPECT_EQ(f.LignePremiereRubrique[RubSalleConseil], 12);
    for (size_t i = 1; i < f.ListeRubriques.size(); ++i) {
        const auto &a = f.ListeRubriques[i - 1], &b = f.ListeRubriques[i];
        EXPECT_TRUE(a.GenreRubriqueConseil < b.GenreRubriqueConseil ||
                    (a.GenreRubriqueConseil == b.GenreRubriqueConseil && a.Rang <= b.Rang));
    }
    const auto parGenre = RubriquesParGenre(f);
    // The 0 is the resource number carried by the heading line, so a kind without resources still
    // yields a set of one element.
    EXPECT_EQ(parGenre[RubProfesseurConseil], (TypeEnsembleCardinal{0, dupont, martin}));
    EXPECT_EQ(parGenre[RubSalleConseil], (TypeEnsembleCardinal{0}));
    EXPECT_EQ(RubriqueDeRessource(*Base, G::Classe, classe, f), Ligne(f, RubClasseConseil, classe));
    EXPECT_EQ(RubriqueDeRessource(*Base, G::Classe, dupont, f), nullptr);

    // Lea stays because c2 still summons her. The two teachers and the class were held by c1
    // alone, so 12 lines become 9 and the class heading moves up from 6 to 4.
    RetirerConseilDeFiche(*Base, ConseilDe(c1), true, f);
    EXPECT_EQ(f.DureeDesCours, 3u);
    EXPECT_EQ(Ligne(f, RubProfesseurConseil, dupont), nullptr);
    EXPECT_EQ(Ligne(f, RubEleveConseil, lea)->NombreConseilsAssocies, 1);
    EXPECT_EQ(f.NombreRubriques, 9u);
    EXPECT_EQ(f.LignePremiereRubrique[RubClasseConseil], 4);
    EXPECT_EQ(f.NombreParticipants, 4) << "removals do not lower the additions";
    RetirerConseilDeFiche(*Base, ConseilDe(c2), true, f);
    EXPECT_EQ(f.DureeDesCours, 0u);
    EXPECT_EQ(f.NombreRubriques, 8u);
}

// An unknown council number must be harmless, whether it was deleted or never existed: adding it
// leaves the sheet with its eight headings.
TEST_F(FicheConseil, ConseilDisparuLaisseDeCote) {
    const uint32_t c = Conseil(P(0, 0));
    const uint32_t k = ConseilDe(c);
    Base->XiConseilDeClasse->Supprimer({k});
    TypeFicheConseil f;
    ReinitialiserFiche(*Base, f, Session);
    AjouterConseilAFiche(*Base, k, true, f);
    AjouterConseilAFiche(*Base, 9999, true, f);
    EXPECT_TRUE(f.Conseils.IsEmpty());
    EXPECT_EQ(f.NombreRubriques, 8u);
    // Opening goes further than adding: with no council to give the session, the session number
    // and its count of places fall to 0, although the sheet had a session just before.
    OuvrirFicheConseil(*Base, k, false, true, f);
    EXPECT_EQ(f.NumeroSessionFiche, 0u);
    EXPECT_EQ(f.NombrePlacesSession, 0u);
}

TEST_F(FicheConseil, OccupationsEtDiagnosticDUnConseil) {
    const uint32_t martin = Prof(u"Martin"_s), dupont = Prof(u"Dupont"_s);
    // Both councils last 2 slots, so c1 covers slots 2 and 3 and c2 covers 3 and 4. They overlap
    // on P(1, 3), the place where Martin's set holds both.
    const uint32_t c1 = Conseil(P(1, 2)), c2 = Conseil(P(1, 3));
    Participer(c1, G::Professeur, martin);
    Participer(c1, G::Professeur, dupont, false);
    Participer(c2, G::Professeur, martin);
    IndispoProf(dupont, P(1, 2), P(1, 2));
    CoursDe(dupont, P(2, 5));
    Priorite(CoursDe(dupont, P(3, 5)), pcgNonObligatoire);

    TypeFicheConseil f;
    OuvrirFicheConseil(*Base, ConseilDe(c1), false, true, f);
    const TypeRubriqueConseil &m = *Ligne(f, RubProfesseurConseil, martin);
    const TypeRubriqueConseil &d = *Ligne(f, RubProfesseurConseil, dupont);
    EXPECT_EQ(m.TavRubrique[P(1, 3)], (TypeEnsembleCardinal{ConseilDe(c1), ConseilDe(c2)}));
    EXPECT_EQ(m.TavRubrique[P(1, 4)], (TypeEnsembleCardinal{ConseilDe(c2)}));
    // The course at P(3, 5) was made non-mandatory and therefore does not hold the line.
    EXPECT_EQ(d.CoursPrioritaires, (TypeEnsembleCardinal{P(2, 5)}));

    struct CasPlace {
        uint32_t place;
        uint32_t occupes;    // bits 0 to 23 of Impossibilites
        bool indisponible;   // bit 28
        uint16_t diagnostic; // DiagnosticFiche
        int32_t profsBloquant, profsOccupes;
    };
    // The open council does not count against its own participants: at P(1, 2) Martin is free and
    // only Dupont's unavailability shows. Dupont is optional, so he hinders without blocking. A
    // priority course, as at P(2, 5), leaves the occupied count at 0 and shows in the diagnostic
    // and in the teacher count.
    const CasPlace cas[] = {
        {P(1, 1), 0, false, 0, 0, 0},
        {P(1, 2), 0, true, KDiagFicheIndisponible | KDiagFicheParticipantGene, 0, 1},
        // Martin, mandatory at both councils, blocks there.
        {P(1, 3), 1, false, KDiagFicheParticipantGene, 1, 0},
        {P(1, 4), 1, false, KDiagFicheParticipantGene, 1, 0},
        {P(2, 5), 0, false, KDiagFicheCoursPrioritaire, 0, 1},
        {P(3, 5), 0, false, 0, 0, 0},
    };
    for (const CasPlace &c : cas) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(f.Impossibilites[c.place] & KMasqueNombreOccupes, c.occupes);
        EXPECT_EQ((f.Impossibilites[c.place] & KImpossibiliteRubrique) != 0, c.indisponible);
        EXPECT_EQ(f.DiagnosticFiche[c.place], c.diagnostic);
        EXPECT_EQ(f.NombreProfsOccupesBloquant[c.place], c.profsBloquant);
        EXPECT_EQ(f.NombreProfsOccupes[c.place], c.profsOccupes);
    }

    // Martin made optional at the other council: only hindered.
    for (uint32_t n : Base->XiRelationCoursRessource->RelationsDuCours(c2)) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(n);
        r.RessourceObligatoire = false;
        Base->XiRelationCoursRessource->Modifier(n, r);
    }
    // The relation was changed in Base after the sheet was filled, so the new optional status is
    // seen only after this call.
    RecalculerFiche(*Base, f);
    EXPECT_EQ(f.NombreProfsOccupesBloquant[P(1, 3)], 0);
    EXPECT_EQ(f.NombreProfsOccupes[P(1, 3)], 1);

    // With both councils shown nobody is elsewhere, and no diagnostic is made.
    AjouterConseilAFiche(*Base, ConseilDe(c2), true, f);
    EXPECT_EQ(f.Impossibilites[P(1, 3)] & KMasqueNombreOccupes, 0u);
    // The diagnostic vectors are emptied, not zeroed: code that reads them by place must first
    // check that they are filled.
    EXPECT_TRUE(f.DiagnosticFiche.empty());
    EXPECT_TRUE(f.NombreProfsOccupes.empty());
    EXPECT_TRUE(f.NombreProfsOccupesBloquant.empty());
}

// A class line is held by the priority courses of its parts and of the groups over them;
// another class's part, a course that is not a priority and a father course hold nothing.
TEST_F(FicheConseil, CoursPrioritairesDesRessourcesLiees) {
    const uint32_t c = Conseil(P(0, 0));
    const uint32_t classe = Base->CreerClasse(u"6A"_s), autre = Base->CreerClasse(u"6B"_s);
    Participer(c, G::Classe, classe);
    const auto partie = [&](uint32_t AClasse, const QString &ANom) {
        TypePartieDeClasse r;
        Base->XiPartieDeClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(r);
    };
    const uint32_t a1 = partie(classe, u"A1"_s), b1 = partie(autre, u"B1"_s);
    TypeGroupe g;
    Base->XiGroupe->ValeursParDefautDe(g);
    g.NomTav = g.NomDorvane = u"G"_s;
    const uint32_t groupe = Base->XiGroupe->Creer(g);
    // This link is what brings the group's course at P(2, 4) onto the class line, through part A1.
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, groupe, a1, G::PartieDivision});
    CoursDe(classe, P(1, 1), 1, {}, G::Classe);
    CoursDe(a1, P(1, 3), 2, {}, G::PartieDivision);
    CoursDe(groupe, P(2, 4), 1, {}, G::Groupe);
    CoursDe(b1, P(3, 0), 1, {}, G::PartieDivision);
    Priorite(CoursDe(a1, P(3, 5), 1, {}, G::PartieDivision), pcgNonObligatoire);
    CoursDe(
        a1, P(4, 0), 1, [](TypeCours &r) { r.Parente = CoursPere; }, G::PartieDivision);

    TypeFicheConseil f;
    OuvrirFicheConseil(*Base, ConseilDe(c), false, true, f);
    const TypeRubriqueConseil &l = *Ligne(f, RubClasseConseil, classe);
    // A course holds every slot it covers: the one of 2 slots at P(1, 3) gives P(1, 3) and P(1,
    // 4).
    EXPECT_EQ(l.CoursPrioritaires, (TypeEnsembleCardinal{P(1, 1), P(1, 3), P(1, 4), P(2, 4)}));
    EXPECT_EQ(f.DiagnosticFiche[P(1, 3)], KDiagFicheCoursPrioritaire);
    EXPECT_EQ(f.DiagnosticFiche[P(3, 0)], 0);
}

// Unavailabilities of several councils are combined in two ways: one bit for at least one council,
// another for all of them. Both bits are set on the common places 2 and 3.
TEST_F(FicheConseil, IndisponibilitesDesConseils) {
    const uint32_t c1 = Conseil(P(0, 0)), c2 = Conseil(P(1, 0));
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    Participer(c1, G::Classe, classe);
    IndispoConseil(c1, 0, 3);
    IndispoConseil(c2, 2, 5);
    TypeFicheConseil f;
    OuvrirFicheConseil(*Base, ConseilDe(c1), false, false, f);
    AjouterConseilAFiche(*Base, ConseilDe(c2), true, f);
    const TypeRubriqueConseil &l = *Ligne(f, RubClasseConseil, classe);
    EXPECT_EQ(f.NumerosClassesConseil, std::vector<uint32_t>{classe});
    struct CasPlace {
        uint32_t place;
        bool un, tous;
    };
    const CasPlace cas[] = {{0, true, false}, {1, true, false}, {2, true, true},
                            {3, true, true},  {5, true, false}, {6, false, false}};
    for (const CasPlace &c : cas) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ((f.Impossibilites[c.place] & KImpossibiliteUnConseil) != 0, c.un);
        EXPECT_EQ((f.Impossibilites[c.place] & KImpossibiliteTousConseils) != 0, c.tous);
        // The class attends c1 alone, yet its line is also marked at place 5, where only c2 is
        // unavailable: the line follows the councils shown.
        EXPECT_EQ(l.VoeuxRubrique[c.place], c.un);
    }
}

// Side 0 extends towards the start of the day and side 1 towards its end. The result is the whole
// duration, current slots included.
TEST_F(FicheConseil, DureeExtensible) {
    const uint32_t martin = Prof(u"Martin"_s);
    const uint32_t c = Conseil(P(1, 3)), autre = Conseil(P(1, 0), Pose, 1);
    const uint32_t debutJour = Conseil(P(2, 0)), finJour = Conseil(P(3, 8));
    const uint32_t nonPlace = Conseil(P(0, 0), APoser);
    Participer(c, G::Professeur, martin);
    Participer(autre, G::Professeur, martin);
    IndispoProf(martin, P(1, 7), P(1, 7));
    struct CasDuree {
        uint32_t conseil;
        int32_t cote;
        bool calculer, indispos;
        uint32_t duree;
    };
    // The council covers slots 3 and 4. Backwards, slots 1 and 2 are free before the other council
    // in slot 0, giving 4. Forwards, slots 5 and 6 are free before slot 7, giving 4, or slots 5 to
    // 9 when unavailabilities are ignored, giving 7. An unplaced council may take a whole day, a
    // call that asks for no calculation gets 1 and an unknown council 0.
    const CasDuree cas[] = {
        {ConseilDe(c), 0, true, true, 2 + 2},     // up to Martin's other council
        {ConseilDe(c), 1, true, true, 2 + 2},     // up to his unavailability
        {ConseilDe(c), 1, true, false, 2 + 5},    // to the end of the day
        {ConseilDe(debutJour), 0, true, true, 2}, // starts the day
        {ConseilDe(finJour), 1, true, true, 2},   // ends the day
        {ConseilDe(nonPlace), 0, true, true, KHoraires},
        {ConseilDe(c), 0, false, true, 1},
        {9999, 0, true, true, 0},
    };
    for (const CasDuree &x : cas) {
        SCOPED_TRACE(testing::Message() << x.conseil << " side " << x.cote);
        EXPECT_EQ(DureeExtensible(*Base, x.conseil, x.cote, x.calculer, x.indispos), x.duree);
    }
}

} // namespace
