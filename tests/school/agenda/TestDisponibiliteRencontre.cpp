/*
 * Checks how a day's unavailable places are packed into bits, then the two tables that use a
 * meeting: the one that stores such bits for an element of a session, and the one that links
 * meetings to subjects. The fixture prepares one session, one teacher and one pupil in a fresh
 * base, and its helpers build further rows from them. The tests depend on the order of creation,
 * because later lookups are compared with the row numbers returned earlier.
 */
#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/IndisponibiliteRencontre.h"
#include "school/agenda/RelationRencontreMatiere.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/FamillesEssai.h"

#include "core/dates/Calendrier.h"
#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A place is found by dividing by 32: the quotient gives the word and the remainder the bit. Place
// 1439 is 44 * 32 + 31, the top bit of word 44, and so the last one accepted.
TEST(IndisponibiliteRencontre, PlacesEnBits) {
    TypeIndisponibiliteRencontre i{};
    EXPECT_TRUE(EstSansIndisponibilite(i));
    const struct {
        uint32_t place, mot;
        BitSet bit;
    } cas[] = {{0, 0, 1u}, {31, 0, 1u << 31}, {32, 1, 1u}, {1439, 44, 1u << 31}};
    for (const auto &c : cas) {
        TypeIndisponibiliteRencontre t{};
        FixerPlaceIndisponible(true, t, c.place);
        EXPECT_EQ(t[c.mot], c.bit) << c.place;
        EXPECT_TRUE(EstPlaceIndisponible(t, c.place));
        EXPECT_FALSE(EstSansIndisponibilite(t));
        FixerPlaceIndisponible(false, t, c.place);
        EXPECT_TRUE(EstSansIndisponibilite(t)) << c.place;
    }
    // Past the array: the read answers false, the write is refused and changes nothing.
    i.fill(~BitSet(0));
    // With every bit set, a refused write that still cleared a bit would show up in the comparison
    // with this copy.
    const TypeIndisponibiliteRencontre avant = i;
    EXPECT_FALSE(EstPlaceIndisponible(i, 1440));
    EXPECT_FALSE(EstPlaceIndisponible(i, 70000));
    EXPECT_THROW(FixerPlaceIndisponible(false, i, 1440), ERangeError);
    // 65539 cut down to 16 bits would be 3, a valid place, so the range check must see the full
    // value.
    EXPECT_THROW(FixerPlaceIndisponible(true, i, 65536 + 3), ERangeError);
    EXPECT_EQ(i, avant);
}

namespace {
// Base must stay the first member: D and R are bound to its tables while the fixture is being
// built.
struct TRencontresMatieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDisponibiliteRencontre &D = *Base->XiDisponibiliteRencontre;
    TXiRelationRencontreMatiere &R = *Base->XiRelationRencontreMatiere;
    uint32_t Session = 0, Prof = 0, Eleve = 0;

    void SetUp() override {
        TypeSessionRencontre s;
        Base->XiSessionRencontre->ValeursParDefautDe(s);
        s.Libelle = u"Réunion"_s;
        s.Jour = TMethodesCalendrier::EncoderDate(2021, 11, 10);
        Session = Base->XiSessionRencontre->Creer(s);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        Eleve = Base->CreerEleve(u"Durand"_s);
    }
    // Each call uses the same session, pupil and teacher, and two calls still give two separate
    // meetings.
    uint32_t Rencontre() {
        TypeRencontre r;
        Base->XiRencontre->ValeursParDefautDe(r);
        r.NumeroSessionRencontre = Session;
        r.NumeroEleve = Eleve;
        r.NumeroProfesseur = Prof;
        return Base->XiRencontre->Creer(r);
    }
    uint32_t Disponibilite(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
        TypeDisponibiliteRencontre d{};
        d.NumeroSessionRencontre = ASession;
        d.GenreElement = AGenre;
        d.NumeroElement = AElement;
        // Marks the place that has the element's own number, so the bits read back tell which row
        // they came from. An element of 1440 or more would raise ERangeError here, before Creer is
        // reached.
        FixerPlaceIndisponible(true, d.Indisponibilites, AElement);
        return D.Creer(d);
    }
    uint32_t Matiere(const QString &ALibelle, const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return Base->XiMatiere->Creer(m);
    }
};
} // namespace

TEST_F(TRencontresMatieresEssai, Disponibilites) {
    // A parent with the teacher's article number.
    uint32_t parent = 0;
    // Guardians are added until one gets the teacher's number. The same number then exists in two
    // tables, and a lookup that ignored the kind of element would mix up their rows. If the
    // numbering ever jumped past the teacher, the assertion below would stop the test.
    while (parent < Prof)
        parent = CreerResponsableEssai(*Base, u"Parent"_s + QString::number(parent));
    ASSERT_EQ(parent, Prof);
    const uint32_t rencontre = Rencontre();
    const uint32_t dProf = Disponibilite(Session, GR_Professeur, Prof);
    const uint32_t dParent = Disponibilite(Session, GR_Responsable, parent);
    const uint32_t dSession = Disponibilite(Session, GR_Session, Session);
    const uint32_t dRencontre = Disponibilite(Session, GR_Rencontre, rencontre);

    EXPECT_EQ(D.DisponibilitesDeResponsable(parent), TCardinalDynArray({dParent}));
    EXPECT_EQ(D.NumeroDisponibilite(Session, GR_Professeur, Prof), dProf);
    // The number alone is not enough: under another kind it finds no row, which is answered by 0.
    EXPECT_EQ(D.NumeroDisponibilite(Session, GR_Rencontre, Prof), 0u);
    EXPECT_EQ(D.DisponibilitesDeElement(Prof, GR_Professeur), TCardinalDynArray({dProf}));
    EXPECT_EQ(D.DisponibilitesDeSession(Session),
              TCardinalDynArray({dSession, dProf, dParent, dRencontre}));

    TypeIndisponibiliteRencontre i{};
    ASSERT_TRUE(D.GetIndisponibilites(Session, GR_Responsable, parent, i));
    EXPECT_TRUE(EstPlaceIndisponible(i, parent));
    // Dirties the result on purpose (7 sets places 96 to 98), because a failed lookup must also
    // clear what the caller passed in.
    i[3] = 7;
    EXPECT_FALSE(D.GetIndisponibilites(Session, GR_Responsable, 999, i));
    EXPECT_TRUE(EstSansIndisponibilite(i));

    // Session, kind and element together form the key, so a repeat is refused as a duplicate. The
    // three calls after it fail for another reason: a session or an element that is zero or does
    // not exist.
    EXPECT_THROW(Disponibilite(Session, GR_Professeur, Prof), EExceptionCreationImpossible);
    EXPECT_THROW(Disponibilite(0, GR_Professeur, Prof), EExceptionReferencementInvalide);
    EXPECT_THROW(Disponibilite(Session, GR_Professeur, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Disponibilite(Session, GR_Rencontre, 999), EExceptionReferencementInvalide);
}

// A link holds the subject it was created with and, optionally, the one the user put in its place.
// The methods differ in which of the two they read, so each link below covers another combination.
TEST_F(TRencontresMatieresEssai, MatieresDesRencontres) {
    const uint32_t rencontre = Rencontre(), autre = Rencontre();
    // The empty subject is a real row with its own number. As the user's choice it means "no
    // subject", whereas 0 means that the user changed nothing.
    const uint32_t vide = Base->XiMatiere->NumeroMatiereVide();
    ASSERT_NE(vide, 0u);
    const uint32_t zoologie = Matiere(u"Zoologie"_s, u"ZOO"_s);
    const uint32_t anglais = Matiere(u"Anglais"_s, u"ANG"_s);
    const uint32_t maths = Matiere(u"Mathématiques"_s, u"MAT"_s);
    const auto lien = [&](uint32_t ARencontre, uint32_t AMatiere, uint32_t AUtilisateur = 0) {
        return R.Creer(TypeRelationRencontreMatiere{0, ARencontre, AMatiere, AUtilisateur});
    };
    const uint32_t lZoo = lien(rencontre, zoologie);
    const uint32_t lAng = lien(rencontre, anglais);
    // The user replaced maths by nothing, and gave a row without subject a subject.
    const uint32_t lMaths = lien(rencontre, maths, vide);
    const uint32_t lSans = lien(rencontre, 0);
    const uint32_t lSansVide = lien(rencontre, 0, vide);
    const uint32_t lSansMaths = lien(autre, 0, maths);

    // A meeting can have a given subject once, but rows without subject may repeat, as lSans and
    // lSansVide do.
    EXPECT_THROW(lien(rencontre, zoologie), EExceptionCreationImpossible);
    EXPECT_THROW(lien(0, zoologie), EExceptionReferencementInvalide);
    EXPECT_NO_THROW(lien(autre, 0));

    EXPECT_EQ(R.NumeroRelation(rencontre, zoologie), lZoo);
    EXPECT_EQ(R.NumeroRelation(rencontre, anglais), lAng);
    // With subject 0 there may be several rows, so the single lookup answers 0 and the list has to
    // be used instead.
    EXPECT_EQ(R.NumeroRelation(rencontre, 0), 0u);
    EXPECT_EQ(R.RelationsDeRencontreEtMatiere(rencontre, 0).size(), 2);
    EXPECT_EQ(R.RelationsDeRencontre(rencontre).size(), 5);
    // One list goes by the original subject, the other by the user's, so each finds a different
    // row for maths.
    EXPECT_EQ(R.RelationsDeMatiere(maths), TCardinalDynArray({lMaths}));
    EXPECT_EQ(R.RelationsDeMatiereUtilisateur(maths), TCardinalDynArray({lSansMaths}));

    // The subjects in force: maths was replaced by nothing and drops out. Without the flag they
    // come in order of number, with it in order of label.
    EXPECT_EQ(R.MatieresDeRencontre(rencontre, false),
              TCardinalDynArray({std::min(zoologie, anglais), std::max(zoologie, anglais)}));
    EXPECT_EQ(R.MatieresDeRencontre(rencontre, true), TCardinalDynArray({anglais, zoologie}));
    EXPECT_EQ(R.MatieresDeRencontre(autre, false), TCardinalDynArray({maths}));
    EXPECT_EQ(R.RelationsSansMatiere(rencontre), TypeEnsembleCardinal({lSans, lSansVide}));
    // The other meeting also has a bare link, made by the call that must not throw, so its set is
    // not empty; the link that received maths must simply not be in it.
    EXPECT_FALSE(R.RelationsSansMatiere(autre).Contains(lSansMaths));
    // Here the user's changes are ignored: maths counts again, and the rows without subject add
    // nothing.
    EXPECT_EQ(R.MatieresReellesDeRencontre(rencontre),
              TypeEnsembleCardinal({zoologie, anglais, maths}));
}
