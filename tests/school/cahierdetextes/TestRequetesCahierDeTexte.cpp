/*
 * Checks the queries that combine homework-book entries with courses, detachments, visas, settings
 * and progressions. The fixture adds short helpers that create an entry, a content, a piece of
 * work or a visa, and each test builds its own rows with them. Dates depend on the week number of
 * an entry and on the course's place in the grid, while tests that depend on the present time set
 * a controlled clock. Several tests change one row or setting between two identical calls, so the
 * order of their statements is part of what they check.
 */
#include "school/cahierdetextes/RequetesCahierDeTexte.h"

#include "school/HorlogeEssai.h"
#include "school/cahierdetextes/CahierDeTexteEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/GenreRenduTAF.h"
#include "school/cahierdetextes/OrigineCreationCategorieCahierDeTexte.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgression.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/professeurs/Professeur.h"
#include "school/restauration/GenrePlat.h"
#include "school/suivi/LienExterne.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// Dates are counted in days, so an hour is 1/24 and a date plus 9 * Heure is nine o'clock that
// day. In the same way, subtracting 1 goes back one day.
constexpr double Heure = 1.0 / 24;

// The pupil school over three weeks from Monday 3 September 2018, its ten places from 08h00
// to 18h00: 6A has maths on Tuesday places 3 and 4 with a teacher, every week.
struct TRequetesCahierDeTexteEssai : TCahierDeTexteEssai {
    TRequetesCahierDeTexte &R = *Base->RequetesCahierDeTexte;
    TXiCahierDeTexte &Cahiers = *Base->XiCahierDeTexte;
    TXiRelationCahierDeTexteElement &Elements = *Base->XiRelationCahierDeTexteElement;
    TParametresConfiguration &Configuration = *Base->ParametresConfiguration;

    // Passing 0 as ACours makes an entry without a course. With a detachment it takes its date
    // from there; with neither it has no date.
    uint32_t Entree(uint32_t ACours, int32_t ACycle, uint32_t ADetachement = 0) {
        TypeCahierDeTexte e;
        Cahiers.ValeursParDefautDe(e);
        e.NumeroCours = ACours;
        e.NumeroCycle = ACycle;
        e.NumeroDetachementCDT = ADetachement;
        return Cahiers.Creer(e);
    }
    // Without AEntree the content stays unattached, which suits the checks on a content alone and
    // its placement in a progression.
    uint32_t Contenu(const QString &ATitre, const QString &ALibelle, uint32_t AEntree = 0) {
        const uint32_t c =
            Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, ATitre, ALibelle});
        if (AEntree) Placer(AEntree, tGECDT_ContenuDeCours, c);
        return c;
    }
    // The work is created with PourTous false and no pupil linked, so a test that needs recipients
    // has to add them.
    uint32_t Travail(const QString &ATitre, uint32_t AEntree = 0,
                     TypeGenreRenduTAF ARendu = GRTAF_RenduDorvane, TDateTime ADate = 0) {
        TypeTravailAFaire t{};
        t.Titre = ATitre;
        t.GenreRendu = ARendu;
        t.Date = ADate;
        const uint32_t n = Base->XiTravailAFaire->Creer(t);
        if (AEntree) Placer(AEntree, tGECDT_TravailAFaire, n);
        return n;
    }
    // The new rank is one past the last rank of the same genre in the entry, so contents and work
    // are numbered separately.
    void Placer(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement) {
        Elements.Creer(TypeRelationCahierDeTexteElement{
            0, AEntree, AGenre, AElement, Elements.DernierOrdre(AEntree, AGenre) + 1, 0});
    }
    // An inspector's visa gets a newly created inspector, who needs a login of his own first. For
    // the other genres NumeroIndividu stays 0. ASurNonRempli records whether the visa was put on
    // an unfilled entry.
    uint32_t Visa(uint32_t AEntree, TypeGenreIndividuAuteur AGenre, bool ASurNonRempli) {
        TypeVisaCahierDeTexte v{};
        v.NumeroCahierDeTexte = AEntree;
        v.GenreIndividu = AGenre;
        if (AGenre == GIA_Inspecteur) {
            TypeInspecteurPedagogique i;
            Base->XiInspecteurPedagogique->ValeursParDefautDe(i);
            i.Nom = u"Inspecteur"_s;
            i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = Base->CreerAuthentifiant(i.Nom);
            v.NumeroIndividu = Base->XiInspecteurPedagogique->Creer(i);
        }
        v.SurCDTNonRempli = ASurNonRempli;
        return Base->XiVisaCahierDeTexte->Creer(v);
    }
    // Both settings are written each time, so no case inherits a value from the case before it.
    void Verrous(bool AVises, bool ANonRemplis) {
        Configuration.SetVerrouillerCDTVises(AVises);
        Configuration.SetVerrouillerCDTNonRempliVises(ANonRemplis);
    }
};

} // namespace

TEST_F(TRequetesCahierDeTexteEssai, DatesEtSeances) {
    const uint32_t e = Entree(Mardi, 2);
    // Week 1 starts on Monday 3 September, so the Tuesday of week 2 is 11 September.
    EXPECT_EQ(R.DateDuCahierDeTexte(e), J(2018, 9, 11));
    EXPECT_EQ(R.DateDuCahierDeTexte(0), 0);
    // An entry that has neither course nor detachment gives date 0, as does entry 0.
    EXPECT_EQ(R.DateDuCahierDeTexte(Entree(0, 2)), 0);
    // With ten places a day, place 22 is day 2 (Wednesday, Monday being 0) and place 2 of that
    // day; a length of 3 covers places 2 to 4.
    const uint32_t d = Base->XiDetachementCDT->Creer(
        TypeDetachementCDT{0, 22, 3, TypeGenrePeriode::SemaineAB, Semaines(1, 3), Maths, {}, {}});
    // Wednesday places 2 to 4 of week 3.
    EXPECT_EQ(R.DateDeDetachementDansCycle(d, 3, false, false), J(2018, 9, 19));
    EXPECT_EQ(R.DateDeDetachementDansCycle(d, 3, true, false), J(2018, 9, 19));
    // With the last flag true the time of day is kept, and the flag before it then selects a later
    // moment of the same session. With the last flag false, both calls above give the bare day.
    EXPECT_GT(R.DateDeDetachementDansCycle(d, 3, true, true),
              R.DateDeDetachementDansCycle(d, 3, false, true));
    EXPECT_EQ(R.DateDeDetachementDansCycle(0, 3, false, false), 0);

    // A valid occurrence needs a live, undetached course held that week without obstacle;
    // with the flag it must be filled in too.
    EXPECT_TRUE(R.EstSeanceDeCahierDeTexteValide(e, false));
    EXPECT_FALSE(R.EstSeanceDeCahierDeTexteValide(e, true));
    Contenu(u"Fractions"_s, {}, e);
    EXPECT_TRUE(R.EstSeanceDeCahierDeTexteValide(e, true));
    // Week 9 lies beyond the three weeks of this school, so the course is not held then.
    EXPECT_FALSE(R.EstSeanceDeCahierDeTexteValide(Entree(Mardi, 9), false));
    EXPECT_FALSE(R.EstSeanceDeCahierDeTexteValide(Entree(0, 1, d), false));
    EXPECT_FALSE(R.EstSeanceDeCahierDeTexteValide(0, false));

    // Awaited: an occurrence without an entry before today.
    THorlogeEssai horloge(J(2018, 9, 12) + 9 * Heure);
    // The clock stands on Wednesday 12 September. The session of 4 September is past and has no
    // entry, so it is awaited; the one of 18 September is still to come.
    EXPECT_TRUE(R.EstSeanceAttendantCahierDeTexte(Mardi, 1));
    EXPECT_FALSE(R.EstSeanceAttendantCahierDeTexte(Mardi, 3));
    EXPECT_FALSE(R.EstSeanceAttendantCahierDeTexte(0, 1));
    EXPECT_TRUE(R.PeutSaisirCahierDeTexte(Mardi, 2, true));
    // The entry of week 2 was filled above, so the lock on visa'd entries is the one that applies
    // to it. Week 1 has no entry, hence no visa, and stays open under the same settings.
    Visa(e, GIA_Inspecteur, false);
    Verrous(true, false);
    EXPECT_FALSE(R.PeutSaisirCahierDeTexte(Mardi, 2, true));
    EXPECT_TRUE(R.PeutSaisirCahierDeTexte(Mardi, 1, true));
    EXPECT_FALSE(R.PeutSaisirCahierDeTexte(0, 1, true));
}

TEST_F(TRequetesCahierDeTexteEssai, CahiersAvantEtApresUneDate) {
    const uint32_t s1 = Entree(Mardi, 1), s2 = Entree(Mardi, 2), s3 = Entree(Mardi, 3);
    const uint32_t sansCours = Entree(0, 1);
    const uint32_t d = Base->XiDetachementCDT->Creer(
        TypeDetachementCDT{0, 0, 1, TypeGenrePeriode::SemaineAB, Semaines(1, 3), Maths, {}, {}});
    // Monday of week 1: before every other.
    const uint32_t detache = Entree(0, 1, d);
    // The course takes places 3 and 4, from 11h00 to 13h00, so at 15h00 it is over. The entry s2
    // is still left out unless the first flag is set: days are compared, not hours, and that flag
    // includes the day itself.
    const TDateTime mardi2 = J(2018, 9, 11) + 15 * Heure;
    EXPECT_EQ(R.CahiersDeTexteAvantDate(mardi2, false, false).Items(), (TCardinalDynArray{s1}));
    EXPECT_EQ(R.CahiersDeTexteAvantDate(mardi2, true, false).Items(), (TCardinalDynArray{s1, s2}));
    // The detached entry and the one without a date only with the flag.
    EXPECT_EQ(R.CahiersDeTexteAvantDate(mardi2, false, true).Items(),
              (TCardinalDynArray{s1, sansCours, detache}));
    EXPECT_EQ(R.CahiersDeTexteApresDate(mardi2, false, false).Items(), (TCardinalDynArray{s3}));
    // Neither sansCours nor detache appears even with both flags on: one has date 0 and the other
    // falls on 3 September, both before the limit.
    EXPECT_EQ(R.CahiersDeTexteApresDate(mardi2, true, true).Items(), (TCardinalDynArray{s2, s3}));
    // No resource has been linked to the detachment d, so the teacher has no detached entry.
    EXPECT_EQ(R.CahiersDeTexteDetachesDeRessource(Professeur, Prof, DomainePlein, true).Count(), 0);
    // Tuesday mornings hold the course and its three entries; afternoons and Mondays none.
    Base->ParametresGrille->SetPlaceDemiJourneeAbsence(5);
    // Day 0 is Monday and day 1 Tuesday. The half-day limit is set at place 5, and places 3 and 4
    // come before it, so the course belongs to the morning. The detached entry of Monday is not
    // counted, as the last row expects 0.
    const struct {
        uint32_t jour;
        TypeSetDemiJournee demi;
        uint32_t attendu;
    } cas[] = {{1, {TypeDemiJournee::Matin}, 3},
               {1, {TypeDemiJournee::ApresMidi}, 0},
               {1, {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}, 3},
               {0, {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}, 0}};
    for (const auto &c : cas)
        EXPECT_EQ(R.NombreCahiersDeTexteDeDemiJournees(c.jour, c.demi), c.attendu) << c.jour;
}

TEST_F(TRequetesCahierDeTexteEssai, ContenusEtTravauxVides) {
    const uint32_t e = Entree(Mardi, 1);
    // Spaces, tabs, line breaks and tags without text count as empty. In the third row the x after
    // the non-breaking space is what makes the label filled. A title alone or a label alone is
    // enough to fill an element.
    const struct {
        const char16_t *titre, *libelle;
        bool vide;
    } cas[] = {{u"", u"", true},
               {u" \t", u"<br>  <br/>\r\n<p></p>", true},
               {u"", u"<div><br></div>&nbsp;x", false},
               {u"Titre", u"", false},
               {u"", u"<p>Lire le chapitre</p>", false}};
    for (const auto &c : cas) {
        const uint32_t contenu =
            Contenu(QString::fromUtf16(c.titre), QString::fromUtf16(c.libelle));
        EXPECT_EQ(R.EstContenuVide(contenu, true, false), c.vide)
            << QString::fromUtf16(c.libelle).toStdString();
        const uint32_t travail = Travail(QString::fromUtf16(c.titre));
        // Travail() sets the title but not the label, so the row is read back, completed and
        // written again.
        TypeTravailAFaire t = Base->XiTravailAFaire->GetExistant(travail);
        t.Libelle = QString::fromUtf16(c.libelle);
        Base->XiTravailAFaire->Modifier(travail, t);
        EXPECT_EQ(R.EstTravailVide(travail, true, false), c.vide)
            << QString::fromUtf16(c.libelle).toStdString();
    }
    // A category fills a content.
    const uint32_t categorie = Base->XiCategorieCahierDeTexte->Creer(
        TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, u"Cours"_s});
    EXPECT_FALSE(R.EstContenuVide(
        Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, categorie, {}, {}}), true, false));
    // Number 0 is not reported as empty, which keeps a missing element apart from an empty one;
    // the entry test below does the same.
    EXPECT_FALSE(R.EstContenuVide(0, true, false));

    // An entry is empty when each of its elements is and no programme element was worked.
    EXPECT_TRUE(R.EstCahierDeTexteVide(e, true, false));
    Contenu({}, u"<br>"_s, e);
    // The entry has an element now but remains empty, because the label holds nothing but a tag.
    EXPECT_TRUE(R.EstCahierDeTexteVide(e, true, false));
    Contenu(u"Exercices"_s, {}, e);
    EXPECT_FALSE(R.EstCahierDeTexteVide(e, true, false));
    EXPECT_FALSE(R.EstCahierDeTexteVide(0, true, false));
}

TEST_F(TRequetesCahierDeTexteEssai, VisasEtVerrous) {
    // One empty content on a visa'd entry: it is not empty under the visa test, and cannot
    // go when the visa came from someone other than an inspector on an unfilled entry.
    const uint32_t e = Entree(Mardi, 1);
    const uint32_t seul = Contenu({}, u"<br/>"_s, e);
    Visa(e, GIA_Inspecteur, true);
    // The last argument turns the visa test on: the same content is empty without it and not empty
    // with it, because it is the sole element of a visa'd entry.
    EXPECT_TRUE(R.EstContenuVide(seul, true, false));
    EXPECT_FALSE(R.EstContenuVide(seul, true, true));
    EXPECT_TRUE(R.EstContenuSupprimable(seul));
    // This second visa, not from an inspector, is enough to block the deletion that the
    // inspector's visa on the unfilled entry had allowed.
    Visa(e, GIA_Administratif, true);
    EXPECT_FALSE(R.EstContenuSupprimable(seul));
    // Beside another element it is empty again.
    const uint32_t travail = Travail({}, e);
    EXPECT_TRUE(R.EstContenuVide(seul, true, true));
    EXPECT_TRUE(R.EstTravailVide(travail, true, true));
    // The content sits beside this work in the entry, so the work is not alone there.
    EXPECT_FALSE(R.EstTravailSeulSurCDTVise(travail));

    // The entry is empty and visa'd: the unfilled setting decides, whatever the other says.
    const struct {
        bool vises, nonRemplis, attendu;
    } vide[] = {
        {false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
    for (const auto &c : vide) {
        Verrous(c.vises, c.nonRemplis);
        EXPECT_EQ(R.EstCahierDeTexteVerrouille(e), c.attendu) << c.vises << c.nonRemplis;
    }
    // Filled in, the visa'd setting decides.
    Contenu(u"Fractions"_s, {}, e);
    // The same rows are used again, but attendu belongs to the empty entry and is ignored here.
    // For example, the third row (false, true) locked the empty entry and leaves the filled one
    // open.
    for (const auto &c : vide) {
        Verrous(c.vises, c.nonRemplis);
        EXPECT_EQ(R.EstCahierDeTexteVerrouille(e), c.vises) << c.vises << c.nonRemplis;
    }
    // Without a visa nothing is locked.
    Verrous(true, true);
    // Both settings are on at this point, so the missing visa is the only reason why the entry
    // stays open.
    EXPECT_FALSE(R.EstCahierDeTexteVerrouille(Entree(Mardi, 2)));
    EXPECT_FALSE(R.EstCahierDeTexteVerrouille(0));
}

TEST_F(TRequetesCahierDeTexteEssai, TravauxEtRendus) {
    const uint32_t e = Entree(Mardi, 1);
    Contenu(u"Fractions"_s, {}, e);
    const TDateTime jour = J(2018, 9, 6);
    const uint32_t travail = Travail(u"Exercice 3"_s, e, GRTAF_RenduDorvane, jour);
    // The clock can be moved through this object, so one due date is seen from noon, from late
    // evening and from the day before.
    THorlogeEssai horloge(jour + 12 * Heure);
    // Due today: not overdue before the day's last place ends.
    EXPECT_FALSE(R.EstTravailEchu(travail));
    // The day's last place ends at 18h00, so at 23h00 the work due that day is overdue.
    horloge.Regler(jour + 23 * Heure);
    EXPECT_TRUE(R.EstTravailEchu(travail));
    // The clock goes back to 5 September, the day before the due date, and stays there for the
    // hand-in checks below.
    horloge.Regler(jour - 1);
    EXPECT_FALSE(R.EstTravailEchu(0));

    // Given to Anne only.
    TypeRelationTravailAFaireEleve lien{};
    lien.NumeroEleve = Anne;
    lien.NumeroTravailAFaire = travail;
    const uint32_t l = Base->XiRelationTravailAFaireEleve->Creer(lien);
    // PourTous is false, so the recipients are the pupils linked to the work. Bruno has no link
    // and can hand nothing in.
    EXPECT_EQ(R.ElevesDuTravail(travail), (TCardinalDynArray{Anne}));
    EXPECT_TRUE(R.PeutRendreTravail(Anne, travail));
    EXPECT_FALSE(R.PeutRendreTravail(Bruno, travail));
    // For everyone: the course's pupils on the occurrence's day.
    TypeTravailAFaire t = Base->XiTravailAFaire->GetExistant(travail);
    t.PourTous = true;
    Base->XiTravailAFaire->Modifier(travail, t);
    // Bruno is now a recipient without a link row of his own: the list comes from the course's
    // pupils and no longer from the links.
    EXPECT_EQ(R.ElevesDuTravail(travail), (TCardinalDynArray{Anne, Bruno}));
    EXPECT_TRUE(R.PeutRendreTravail(Bruno, travail));

    EXPECT_TRUE(R.GenresRenduPossibles(travail) ==
                (TypeGenresRenduTAF{GRTAF_AucunRendu, GRTAF_RenduPapier, GRTAF_RenduDorvane}));
    // Anne's link is turned into a locked hand-in with a document. From then on the work's hand-in
    // genre cannot become none or paper, as the next check shows.
    lien = Base->XiRelationTravailAFaireEleve->GetExistant(l);
    lien.EstRendu = true;
    lien.LienExterne.NatureDocument = DJ_LienCloud;
    lien.LienExterne.AdressePhysique = u"https://nuage/copie"_s;
    lien.Verrouille = true;
    Base->XiRelationTravailAFaireEleve->Modifier(l, lien);
    EXPECT_TRUE(R.GenresRenduPossibles(travail) == TypeGenresRenduTAF{GRTAF_RenduDorvane});
    for (const uint32_t w : {travail, 0u})
        EXPECT_FALSE(R.GenresRenduPossibles(w).Contient(GRTAF_RenduKiosque));
    // A locked hand-in cannot be handed again; a work on paper never through the application.
    EXPECT_FALSE(R.PeutRendreTravail(Anne, travail));
    EXPECT_TRUE(R.PeutRendreTravail(Bruno, travail));
    // The copy t still has PourTous true from the earlier change, so Bruno remains a recipient and
    // the genre is what refuses him.
    t.GenreRendu = GRTAF_RenduPapier;
    Base->XiTravailAFaire->Modifier(travail, t);
    EXPECT_FALSE(R.PeutRendreTravail(Bruno, travail));
    // The starting value 7 makes the reset visible: when no run is found, the call returns false
    // and also sets the output to 0.
    uint32_t execution = 7;
    EXPECT_FALSE(R.ExecutionQCMDeTravail(travail, execution));
    EXPECT_EQ(execution, 0u);
}

TEST_F(TRequetesCahierDeTexteEssai, ProgressionsEtTitres) {
    const uint32_t p = Base->XiProgression->Creer(TypeProgression{
        0, u"P"_s, Base->XiNiveau->GetNumeroNiveauPredefini(1), Maths, {}, false, false});
    EXPECT_TRUE(R.EstProgressionVide(p, true));
    EXPECT_FALSE(R.EstProgressionVide(0, false));
    const uint32_t sousDossier =
        Base->XiDossierProgression->Creer(TypeDossierProgression{0, p, u"Fractions"_s, 0});
    // A folder without elements does not fill the progression.
    EXPECT_TRUE(R.EstProgressionVide(p, false));
    const uint32_t c = Contenu(u"Addition"_s, {});
    Base->XiRelationDossierProgressionElement->Creer(TypeRelationDossierProgressionElement{
        0, sousDossier, tGECDT_ContenuDeCours, c, 1, false, Prof});
    // The two flag values differ here. Fractions has rank 0 and no parent folder, and its content
    // counts with true but not with false. With false it counts once Nombres has been created and
    // linked above it, which the last check of this test confirms.
    EXPECT_TRUE(R.EstProgressionVide(p, false));
    EXPECT_FALSE(R.EstProgressionVide(p, true));
    EXPECT_EQ(R.ElementsDeProgression(p, false).Items(), (TCardinalDynArray{c}));
    EXPECT_TRUE(R.ElementsDeProgression(p, true).IsEmpty());

    EXPECT_EQ(R.TitreDeContenu(c, tOTC_Titre), u"Addition"_s);
    EXPECT_EQ(R.TitreDeContenu(c, tOTC_SousDossierTitre), u"Fractions : Addition"_s);
    // Fractions has no parent folder yet, so the longest form gives the same title as the
    // subfolder form.
    EXPECT_EQ(R.TitreDeContenu(c, tOTC_DossierSousDossierTitre), u"Fractions : Addition"_s);
    const uint32_t dossier =
        Base->XiDossierProgression->Creer(TypeDossierProgression{0, p, u"Nombres"_s, 1});
    // Linking Fractions under Nombres is what adds the "Nombres - " prefix; the content itself is
    // not touched.
    Base->XiRelationDossierProgression->Creer(
        TypeRelationDossierProgression{0, dossier, sousDossier, 1});
    EXPECT_EQ(R.TitreDeContenu(c, tOTC_DossierSousDossierTitre),
              u"Nombres - Fractions : Addition"_s);
    // Content 0 gives an empty title.
    EXPECT_EQ(R.TitreDeContenu(0, tOTC_Titre), QString());
    EXPECT_FALSE(R.EstProgressionVide(p, false));
}
