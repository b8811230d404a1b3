/*
 * Checks that a pupil's presence agrees with the course it refers to, and that a meal presence is
 * backed by an absence of the pupil's class. Fake services act directly on the tables, and their
 * flags can refuse a step so that failed repairs can be observed. The fixture supplies one course
 * in three weeks, and the tests derive faulty presences from it. Correcting a presence means
 * deleting it and creating another, so tests find the result by listing the table, not by its old
 * number.
 */
#include "verify/viescolaire/VerificateursPresencesEleve.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesPresencesVerifiees.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/PresenceEleveRepas.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The presences on the tables; CreerDepuisUnCours puts the course's subject, its first
// place and length on the date, no room. RefuserCreation makes the rebuild fail after the
// deletion, RefuserTout makes every call fail.
class TFauxServicesPresences : public TObjetInterfacable, public IServicePresenceEleveVerifiee {
    TAV_INTERFACES(TFauxServicesPresences, TObjetInterfacable, IServicePresenceEleveVerifiee)
public:
    explicit TFauxServicesPresences(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool RefuserCreation = false, RefuserTout = false;

    void Supprimer(uint32_t ANumero) override {
        // Thrown before the deletion, so a refused call leaves the row untouched.
        if (RefuserTout) throw Exception(u"refus"_s);
        FBase.XiPresenceEleve->SupprimerNumeros({ANumero});
    }
    void CreerDepuisUnCours(uint32_t AEleve, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu,
                            uint32_t ACours, TDateTime ADate, uint32_t &ACree) override {
        if (RefuserCreation || RefuserTout) throw Exception(u"refus"_s);
        const TypeCours &c = FBase.XiCours->GetExistant(ACours);
        // A course place counts from the start of the week, so the remainder gives its slot in the
        // day, which is added to the first yearly place of the date. With ten places a day, place
        // 12 gives slot 2.
        const int32_t debut = FBase.RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate) +
                              int32_t(c.Place % FBase.ParametresGrille->GetPlacesParJour());
        // The last place is inclusive: a course of two places starting at slot 2 ends at slot 3.
        // The room is written as 0, which tells a rebuilt presence from a restored copy.
        ACree = FBase.XiPresenceEleve->Creer(
            TypePresenceEleve{0, AEleve, debut, debut + int32_t(c.Duree) - 1, AGenre, AIndividu, 0,
                              c.NumeroMatiere, ACours});
    }
    // Takes each value from the caller instead of the course, and RefuserCreation does not affect
    // it. A deleted presence can therefore be put back as it was after a refused rebuild.
    void Creer(uint32_t AEleve, int32_t ADebut, int32_t AFin, TypeGenreIndividuAuteur AGenre,
               uint32_t AIndividu, uint32_t ASalle, uint32_t AMatiere, uint32_t ACours,
               uint32_t &ACree) override {
        ACree = FBase.XiPresenceEleve->Creer(TypePresenceEleve{
            0, AEleve, ADebut, AFin, AGenre, AIndividu, ASalle, AMatiere, ACours});
    }

private:
    TBaseViVur &FBase;
};

class TFauxServiceRepas : public TObjetInterfacable, public IServicePresenceEleveRepas {
    TAV_INTERFACES(TFauxServiceRepas, TObjetInterfacable, IServicePresenceEleveRepas)
public:
    explicit TFauxServiceRepas(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t ANumero) override {
        FBase.XiPresenceEleveRepas->SupprimerNumeros({ANumero});
    }

private:
    TBaseViVur &FBase;
};

// A two-place course on Tuesdays at slot 2 in the three weeks, in room B12, and a second
// room it does not hold.
struct VerificateursPresencesEleve : TElevesEssai {
    // Kept so that a test can change the refusal flags after the service has been installed.
    TPtr<TFauxServicesPresences> Services;
    uint32_t Maths = 0, Anglais = 0, B12 = 0, B14 = 0, Cours = 0;
    const int32_t KPlace = 12; // Tuesday, slot 2

    void SetUp() override {
        // The inherited set-up runs first, before anything here uses the base.
        TElevesEssai::SetUp();
        Services =
            InstallerServiceEssai<IServicePresenceEleveVerifiee, TFauxServicesPresences>(*Base);
        InstallerServiceEssai<IServicePresenceEleveRepas, TFauxServiceRepas>(*Base);
        Maths = Matiere(u"MATHS"_s);
        Anglais = Matiere(u"ANGLAIS"_s);
        B12 = Salle(u"B12"_s);
        B14 = Salle(u"B14"_s);
        Cours = CreerCours(*Base, TypeDomaine::FromArray({1, 2, 3}), [&](TypeCours &C) {
            C.DomaineCours = TypeDomaine::FromArray({1, 2, 3});
            C.Place = KPlace;
            C.Duree = 2;
            C.NumeroMatiere = Maths;
        });
        // The room is a resource linked to the course, not one of its fields. B14 is never linked,
        // so a presence there contradicts the course.
        LierAuCours(*Base, Cours, TypeGenreRessource::Salle, B12);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Salle(const QString &ANom) {
        TypeSalle s;
        Base->XiSalle->ValeursParDefautDe(s);
        s.Nom = ANom;
        return Base->XiSalle->Creer(s);
    }
    // A presence in the course in that week, from the course's place APlace, over ADuree.
    uint32_t Presence(int32_t ASemaine, uint32_t ASalle, uint32_t AMatiere, int32_t ADuree = 2,
                      uint32_t ACours = 0, int32_t APlace = 12) {
        // Turns a place in the week into a place in the year. The default of two places covers 12
        // and 13 of that week, exactly like the course.
        const int32_t debut = Base->RequetesPlaces->PlaceAnnuelleDePlace(APlace, ASemaine);
        // One pupil a presence: a pupil has one presence from a place.
        return Base->XiPresenceEleve->Creer(TypePresenceEleve{
            0, Base->CreerEleve(u"P%1"_s.arg(++FEleves)), debut, debut + ADuree - 1,
            GIA_Administratif, 0, ASalle, AMatiere, ACours ? ACours : Cours});
    }
    // Numbers the pupils' names, so each presence gets a new pupil.
    int32_t FEleves = 0;
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurPresenceEleve>(*Base, Base->XiPresenceEleve, ACorriger);
    }
};

TEST_F(VerificateursPresencesEleve, LaPresenceCopieSonCours) {
    // Only week 3 is cancelled, so presences in weeks 1 and 2 are not concerned.
    AnnulerCours(*Base, Cours, cacManuelle, TypeDomaine::FromArray({3}));
    const uint32_t perdu =
        CreerCours(*Base, DomainePlein, [&](TypeCours &C) { C.NumeroMatiere = Maths; });
    // Created while its course still exists; deleting the course next leaves the presence with a
    // dangling number.
    const uint32_t sansCours = Presence(2, 0, Maths, 2, perdu);
    Base->XiCours->SupprimerNumeros({perdu});
    struct TCas {
        const char *Nom;
        uint32_t Presence;
        const char16_t *Texte; // empty when it passes
    };
    // Building the array creates the presences, so a single run afterwards covers them all. A room
    // of 0 is accepted, whereas a room or subject that differs from the course is not. The course
    // holds places 12 and 13: three places reach 14, and a start at 13 shifts the range to 13-14.
    const TCas cas[] = {
        {"salle du cours", Presence(2, B12, Maths), u""},
        {"sans salle", Presence(1, 0, Maths), u""},
        {"autre salle", Presence(2, B14, Maths), u"Les ressources du cours liés ne correspondent"},
        {"autre matière", Presence(2, B12, Anglais),
         u"Les ressources du cours liés ne correspondent"},
        {"une place de trop", Presence(2, 0, Maths, 3),
         u"Les places de l'articles ne correspondent"},
        {"autre place", Presence(2, 0, Maths, 2, 0, 13),
         u"Les places de l'articles ne correspondent"},
        {"cours annulé", Presence(3, B12, Maths), u"Le cours lié est annulé sur le domaine"},
        {"sans cours", sansCours, u"Cours liés inexistant"},
    };
    const QString test = Verifier(false);
    for (const TCas &c : cas) {
        // Keeps only the entries about this presence, so the faults of the other cases cannot make
        // it pass or fail.
        const QString entrees = EntreesDeLArticle(test, u"TXiPresenceEleve"_s, c.Presence);
        if (*c.Texte)
            EXPECT_TRUE(entrees.contains(QString::fromUtf16(c.Texte))) << c.Nom << "\n"
                                                                       << test.toStdString();
        else
            EXPECT_TRUE(entrees.isEmpty()) << c.Nom << "\n" << test.toStdString();
    }
}

TEST_F(VerificateursPresencesEleve, UnePresenceTropLongueEstRecreeeDepuisLeCours) {
    const uint32_t longue = Presence(2, 0, Maths, 3);
    // A copy, since the correction deletes the row it comes from.
    const TypePresenceEleve avant = Base->XiPresenceEleve->GetExistant(longue);
    Verifier(true);
    ASSERT_EQ(Base->XiPresenceEleve->NombreArticles(), 1);
    const TypePresenceEleve &apres =
        Base->XiPresenceEleve->GetExistant(Base->XiPresenceEleve->TousLesNumeros().first());
    EXPECT_EQ(apres.PlaceDebut, avant.PlaceDebut);
    // The start is unchanged and the end falls back from start + 2 to start + 1, the two places of
    // the course.
    EXPECT_EQ(apres.PlaceFin, avant.PlaceDebut + 1);
    EXPECT_EQ(apres.NumeroEleve, avant.NumeroEleve);
    // The rebuilt presence must itself satisfy the verifier, otherwise each correction would lead
    // to another.
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateursPresencesEleve, UneReconstructionRefuseeGardeLaPresence) {
    const uint32_t longue = Presence(2, B12, Maths, 3);
    const TypePresenceEleve avant = Base->XiPresenceEleve->GetExistant(longue);
    // First failure: the deletion itself is refused, so the row survives under its own number and
    // is still faulty for the second attempt.
    Services->RefuserTout = true;
    EXPECT_TRUE(Verifier(true).contains(u"La correction a échoué"));
    EXPECT_TRUE(Base->XiPresenceEleve->Existe(longue));
    // Deleted, then the rebuild refused: the copy is made again.
    Services->RefuserTout = false;
    Services->RefuserCreation = true;
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"La correction a échoué"));
    // The loss message is for a presence that could not be put back; here the copy succeeded, so
    // only the failure is reported.
    EXPECT_FALSE(texte.contains(u"l'article a été perdu"));
    ASSERT_EQ(Base->XiPresenceEleve->NombreArticles(), 1);
    const TypePresenceEleve &apres =
        Base->XiPresenceEleve->GetExistant(Base->XiPresenceEleve->TousLesNumeros().first());
    // The faulty three-place length and room B12 both come back. A rebuild from the course would
    // have given two places and no room, so this is the restored copy.
    EXPECT_EQ(apres.PlaceFin, avant.PlaceFin);
    EXPECT_EQ(apres.NumeroSalle, B12);
}

TEST_F(VerificateursPresencesEleve, RepasSelonLesAbsencesDesClasses) {
    TParametresConfiguration &configuration = *Base->ParametresConfiguration;
    // The half-board slot is 4, which lies inside the absence from slot 3 to slot 5 created below.
    Base->ParametresGrille->SetDebutDemiPension(4);
    TypeMotifAbsenceRessource motif{};
    motif.Libelle = u"Sortie"_s;
    const uint32_t sortie = Base->XiMotifAbsenceRessource->Creer(motif);
    const TDateTime mardi = J(2018, 9, 11);
    const int32_t debut = Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(mardi);
    TypeAbsenceRessource absence{};
    absence.GenreRessource = TypeGenreRessource::Classe;
    // The absence belongs to class A, not to a pupil; the verifier has to go through Anne's class
    // to find it.
    absence.NumeroRessource = A;
    absence.NumeroMotif = sortie;
    absence.PlaceDebut = uint32_t(debut + 3);
    absence.PlaceFin = uint32_t(debut + 5);
    Base->XiAbsenceRessource->Creer(absence);
    const auto repas = [&](uint32_t AEleve) {
        return Base->XiPresenceEleveRepas->Creer(TypePresenceEleveRepas{0, AEleve, mardi, {}});
    };
    const uint32_t anne = repas(Anne), chloe = repas(Chloe);
    // Runs the verifier without correction and returns the faulty numbers in the fixed order Anne,
    // Chloe, so the lists can be compared directly.
    const auto fautes = [&] {
        const QString t = VerifierTable<TVerificateurPresenceEleveRepas>(
            *Base, Base->XiPresenceEleveRepas, false);
        QList<uint32_t> r;
        for (const uint32_t n : {anne, chloe})
            if (t.contains(
                    u">%1> PresenceEleveRepas sans AbsenceRessource correspondante"_s.arg(n)))
                r << n;
        return r;
    };
    struct TCas {
        const char *Nom;
        bool Midi, Soir;
        QList<uint32_t> Fautes;
    };
    // Anne's class is away at lunch, not at dinner: the last activated meal decides.
    const TCas cas[] = {
        {"aucun repas géré", false, false, {anne, chloe}},
        {"midi", true, false, {chloe}},
        {"midi et soir", true, true, {anne, chloe}},
    };
    for (const TCas &c : cas) {
        // Both settings are written for each case, so nothing carries over from the previous one.
        configuration.SetActivationGestionDemiPension(RepasMidi, c.Midi);
        configuration.SetActivationGestionDemiPension(RepasSoir, c.Soir);
        EXPECT_EQ(fautes(), c.Fautes) << c.Nom;
    }
    // The last case left both meals active. Turning dinner off returns to the lunch case, where
    // only Chloe's presence is at fault and may be deleted.
    configuration.SetActivationGestionDemiPension(RepasSoir, false);
    VerifierTable<TVerificateurPresenceEleveRepas>(*Base, Base->XiPresenceEleveRepas, true);
    EXPECT_TRUE(Base->XiPresenceEleveRepas->Existe(anne));
    EXPECT_FALSE(Base->XiPresenceEleveRepas->Existe(chloe));
}

} // namespace
