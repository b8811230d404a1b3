/*
 * Tests the events that tie a summons to its cause, such as an absence or a late arrival, and the
 * query that lists the summonses of a case file. An event holds a summons number, a kind and an
 * element number, and the kind decides which table the element number is checked against. The
 * helpers create the summons and the absence first, then the event that refers to them. The last
 * test sets the bounds of the school year before creating summonses around them.
 */
#include "school/viescolaire/ConvocationDirIzirorarEvenement.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/GenreConvocationDirIzirorar.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/RequetesConvocationDirIzirorar.h"

using namespace Qt::StringLiterals;

namespace {
struct TConvocationsEssai : TVieScolaireEssai {
    TXiConvocationDirIzirorarEvenement &E = *Base->XiConvocationDirIzirorarEvenement;
    uint32_t NonConnu = MotifNonEncoreConnu();
    uint32_t Lea = Eleve(u"Durand"_s);

    // The case file number defaults to 0, which creates a summons attached to no case file.
    uint32_t Convocation(TDateTime AQuand, uint32_t AObjet = 0) {
        TypeConvocationDirIzirorar r;
        Base->XiConvocationDirIzirorar->ValeursParDefautDe(r);
        r.NumeroEleve = Lea;
        r.NumeroObjetDossier = AObjet;
        r.DTConvocation = AQuand;
        return Base->XiConvocationDirIzirorar->Creer(r);
    }
    uint32_t Absence(uint32_t APlace) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = Lea;
        // First and last place are equal, so the absence covers a single place.
        r.PlaceDebut = r.PlaceFin = APlace;
        return Base->XiAbsenceEleve->Creer(r);
    }
    uint32_t Evenement(uint32_t AConvocation, TypeGenreConvocationDirIzirorar AGenre,
                       uint32_t ANumero) {
        return E.Creer(TypeConvocationDirIzirorarEvenement{0, AConvocation, AGenre, ANumero});
    }
};
} // namespace

TEST(GenreConvocationDirIzirorar, Libelles) {
    const QString attendus[] = {u"Retard"_s,          u"Absence"_s,      u"Observation"_s,
                                u"Punition"_s,        u"Comportement"_s, u"Absence repas"_s,
                                u"Absence internat"_s};
    // The array is indexed by enumerator value, so its order must follow the enumeration from 0 to
    // 6.
    for (int32_t g = 0; g < 7; ++g)
        EXPECT_EQ(LibelleGenreConvocationDirIzirorar(TypeGenreConvocationDirIzirorar(g)),
                  attendus[g]);
    // 7 is one past the last kind and yields an empty label instead of an exception.
    EXPECT_EQ(LibelleGenreConvocationDirIzirorar(TypeGenreConvocationDirIzirorar(7)), u""_s);
    EXPECT_EQ(TypeConvocationDirIzirorarEvt::Create(CVS_Absence, 4),
              (TypeConvocationDirIzirorarEvt{CVS_Absence, 4}));
}

// One event of each kind per summons.
TEST_F(TConvocationsEssai, UnEvenementParGenre) {
    const uint32_t c = Convocation(Jour(2024, 3, 11));
    const uint32_t a1 = Absence(10), a2 = Absence(20);
    const uint32_t absence = Evenement(c, CVS_Absence, a1);
    // a2 is a different absence, which shows that the limit bears on the kind within the summons
    // and not on the element.
    EXPECT_THROW(Evenement(c, CVS_Absence, a2), EExceptionCreationImpossible);
    const uint32_t comportement = Evenement(c, CVS_Comportement, 7);
    const uint32_t autre = Convocation(Jour(2024, 3, 12));
    // The same absence may stand behind several summonses; only a repeat of the kind within one
    // summons is refused.
    const uint32_t absenceAutre = Evenement(autre, CVS_Absence, a1);
    EXPECT_EQ(E.EvenementsDeConvocation(c), TCardinalDynArray({absence, comportement}));
    EXPECT_EQ(E.EvenementsDeElement(a1, CVS_Absence), TCardinalDynArray({absence, absenceAutre}));
    // The element number is matched together with its kind: a1 is known as an absence, so asking
    // for it as a late arrival finds nothing.
    EXPECT_TRUE(E.EvenementsDeElement(a1, CVS_Retard).isEmpty());
    EXPECT_TRUE(E.EvenementsDeConvocation(999).isEmpty());
}

// The number is checked in the table of its kind; a behaviour matter has none.
TEST_F(TConvocationsEssai, References) {
    const uint32_t c = Convocation(Jour(2024, 3, 11));
    // The first row has element number 0, which the last row shows to be accepted, so its refusal
    // comes from the missing summons. The last row can reuse the late arrival kind on the same
    // summons because the earlier attempt with 999 was refused and stored nothing.
    const struct {
        const char *cas;
        uint32_t convocation;
        TypeGenreConvocationDirIzirorar genre;
        uint32_t numero;
        bool accepte;
    } cas[] = {
        {"sans convocation", 0, CVS_Absence, 0, false},
        {"absence absente", c, CVS_Absence, 999, false},
        {"retard absent", c, CVS_Retard, 999, false},
        {"observation absente", c, CVS_Observation, 999, false},
        {"punition absente", c, CVS_Punition, 999, false},
        {"repas absent", c, CVS_AbsenceRepas, 999, false},
        {"internat absent", c, CVS_AbsenceInternat, 999, false},
        {"comportement", c, CVS_Comportement, 999, true},
        {"sans numéro", c, CVS_Retard, 0, true},
    };
    for (const auto &cc : cas) {
        if (cc.accepte)
            EXPECT_NE(Evenement(cc.convocation, cc.genre, cc.numero), 0u) << cc.cas;
        else
            EXPECT_THROW(Evenement(cc.convocation, cc.genre, cc.numero),
                         EExceptionReferencementInvalide)
                << cc.cas;
    }
    // The behaviour event kept its number 999 although no table was consulted, and it can be found
    // by it.
    EXPECT_EQ(E.EvenementsDeElement(999, CVS_Comportement).size(), 1);
    // An absence behind a summons cannot go.
    const uint32_t a = Absence(10);
    Evenement(Convocation(Jour(2024, 3, 12)), CVS_Absence, a);
    EXPECT_THROW(Base->XiAbsenceEleve->Supprimer({a}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TConvocationsEssai, ConvocationsDeObjetDossier) {
    Base->ParametresAnnee->SetPremiereDate(Jour(2023, 9, 4));
    Base->ParametresAnnee->SetDerniereDate(Jour(2024, 7, 5));
    TypeObjetDossier o;
    Base->XiObjetDossier->ValeursParDefautDe(o);
    o.Libelle = u"Insolence"_s;
    const uint32_t objet = Base->XiObjetDossier->Creer(o);
    // Both lists start with a stray 999 to prove that the query empties them before filling them.
    TCardinalDynArray tous{999}, hors{999};
    Base->RequetesConvocationDirIzirorar->ConvocationsDeObjetDossier(objet, tous, hors);
    EXPECT_TRUE(tous.isEmpty());
    EXPECT_TRUE(hors.isEmpty());

    // Falls on the last day of the year, which counts as inside.
    const uint32_t dedans = Convocation(Jour(2024, 7, 5), objet);
    // 3 September 2023 at 9:36, the day before the year opens, so it belongs in the second list as
    // well.
    const uint32_t avant = Convocation(Jour(2023, 9, 3) + 0.4, objet);
    const uint32_t apres = Convocation(Jour(2024, 7, 6), objet);
    const uint32_t premier = Convocation(Jour(2023, 9, 4), objet);
    // This summons has no case file and must appear in neither list.
    Convocation(Jour(2024, 3, 11));
    Base->RequetesConvocationDirIzirorar->ConvocationsDeObjetDossier(objet, tous, hors);
    // The expected order is that of creation, not of date: the summons of 4 September 2023 comes
    // last.
    EXPECT_EQ(tous, TCardinalDynArray({dedans, avant, apres, premier}));
    EXPECT_EQ(hors, TCardinalDynArray({avant, apres}));
}
