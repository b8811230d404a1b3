/*
 * Checks two services against a test base: one manages the reasons for a resource's absence, the
 * other the subjects a substitute teacher can take. Both run for real, while the absence and
 * teacher services they rely on are replaced by small doubles that write straight to the tables.
 * The fixture registers the four in one proxy list and fetches the tested ones by interface. Each
 * test then acts through a service and reads the result back from the tables.
 */
#include "services/absences/ServiceMotifAbsenceRessource.h"
#include "services/absences/ServiceRelationRemplacantMatiere.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/FauxServiceClasse.h"
#include "services/support/FauxServicesCours.h"

#include "verify/contrats/ServiceAbsenceRessource.h"
#include "verify/contrats/ServiceProfesseur.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cours/Matiere.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationRemplacantMatiere.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// The absence service deletes the absences it is given, unless told to fail them all.
class TAbsencesEssai : public TFauxServiceCours, public IServiceAbsenceRessource {
    TAV_INTERFACES(TAbsencesEssai, TFauxServiceCours, IServiceAbsenceRessource)
    TAV_CLASSE(TAbsencesEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AAbsences,
                                     TypeOptionOperationTableau AOption) override {
        // The call is noted before Refuser is looked at, so refused calls appear in the list too.
        // An entry holds the number of absences and the option, for example "2" followed by the
        // option's integer value.
        Appels.append(QStringLiteral("%1 %2").arg(AAbsences.size()).arg(int(AOption)));
        if (!Refuser)
            BaseViVur()->XiAbsenceRessource->Supprimer(
                TCardinalDynArray(AAbsences.begin(), AAbsences.end()));
        // The result is null in both cases: a refusal is silent, and shows only in the absences
        // still being there.
        return {};
    }
    void Supprimer(const TCardinalDynArray &) override { NonSimule(); }
    void ModifierLesPlaces(uint32_t, uint32_t, uint32_t) override { NonSimule(); }
    // Members that these tests do not expect to be called throw, so an unforeseen call makes the
    // test fail instead of passing unnoticed.
    [[noreturn]] static void NonSimule() {
        throw EErreurAnormale(QStringLiteral("non simulé : absence"));
    }

protected:
    void DefinirProxies() override {
        // Registers the double under the interface's identifier, by which services are asked for
        // in the list.
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAbsenceRessource::IID));
    }
};

// The teacher service: only the substitute flag is written, on the table.
class TProfesseursEssai : public TFauxServiceCours, public IServiceProfesseur {
    TAV_INTERFACES(TProfesseursEssai, TFauxServiceCours, IServiceProfesseur)
    TAV_CLASSE(TProfesseursEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void ModifierRemplacantPotentiel(uint32_t AProfesseur, bool ARemplacant) override {
        // Works on a copy of the row and writes it back whole, so the teacher's other fields keep
        // their values.
        TypeProfesseur p = BaseViVur()->XiProfesseur->GetExistant(AProfesseur);
        p.RemplacantPotentiel = ARemplacant;
        BaseViVur()->XiProfesseur->Modifier(AProfesseur, p);
    }
    void AffecterContraintesInitiales(uint32_t) override { NonSimule(); }
    void AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant) override {
        NonSimule();
    }
    void ModifierSurModele(uint32_t, TypeProfesseur &, bool) override { NonSimule(); }
    void Supprimer(uint32_t) override { NonSimule(); }
    TPtr<IResultat> ModifierStatutTableau(std::span<const uint32_t>, uint32_t,
                                          TypeOptionOperationTableau) override {
        NonSimule();
    }
    TPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t>, uint32_t,
                                                  TypeOptionOperationTableau) override {
        NonSimule();
    }
    TPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t>, uint32_t,
                                        TypeOptionOperationTableau) override {
        NonSimule();
    }

    TAV_METHODES_IServiceProfesseurDocuments(TAV_FAUX_NON_IMPLEMENTE)

        protected : [[noreturn]] static void NonSimule() {
        throw EErreurAnormale(QStringLiteral("non simulé : professeur"));
    }
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceProfesseur::IID));
    }
};

// Absences keeps the double's concrete type, because the tests set its refusal switch and read its
// call list, which the interface does not offer.
struct MotifsEtRemplacants : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceMotifAbsenceRessource> Motifs;
    TPtr<IServiceRelationRemplacantMatiere> Remplacants;
    TPtr<TAbsencesEssai> Absences;
    uint32_t Prof = 0, Maths = 0, Anglais = 0;

    MotifsEtRemplacants() {
        // The base receives the address of a member of the fixture; the destructor has to take it
        // back.
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceMotifAbsenceRessource>(&Liste, Base.get());
        ::Creer<TServiceRelationRemplacantMatiere>(&Liste, Base.get());
        ::Creer<TProfesseursEssai>(&Liste, Base.get());
        Absences = ::Creer<TAbsencesEssai>(&Liste, Base.get());
        Motifs = Liste.GetService<IServiceMotifAbsenceRessource>();
        Remplacants = Liste.GetService<IServiceRelationRemplacantMatiere>();
        TypeProfesseur p =
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul"));
        // The teacher starts unmarked, so a later true from Marque can only come from the service
        // under test.
        p.RemplacantPotentiel = false;
        Prof = Base->XiProfesseur->Creer(p);
        Maths = Matiere(QStringLiteral("MATHS"));
        Anglais = Matiere(QStringLiteral("ANGLAIS"));
    }
    // The service pointers are released before the list is emptied. The base is then detached from
    // the list, because members are destroyed in reverse order: Liste goes before Base, which
    // would otherwise be left with a pointer to a destroyed object.
    ~MotifsEtRemplacants() override {
        Motifs.reset();
        Remplacants.reset();
        Absences.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Motif(const QString &ALibelle) {
        // The statuses start from their zero value, which the status test reads back as smAucun
        // for the genres left alone. The new number comes back through the last argument.
        const TypeTableauStatutsMotifs statuts{};
        uint32_t n = 0;
        Motifs->Creer(0x00FF00, statuts, ALibelle, n);
        return n;
    }
    uint32_t Absence(uint32_t AMotif) {
        TypeAbsenceRessource a{};
        a.GenreRessource = TypeGenreRessource::Classe;
        // Each absence gets a class of its own; the current class count goes into the name so that
        // two classes do not share one.
        a.NumeroRessource =
            Base->CreerClasse(QStringLiteral("6%1").arg(Base->XiClasse->NombreArticles()));
        a.NumeroMotif = AMotif;
        return Base->XiAbsenceRessource->Creer(a);
    }
    // The teacher's substitute subjects, ascending.
    TCardinalDynArray MatieresDuRemplacant() const {
        TCardinalDynArray r = Base->XiRelationRemplacantMatiere->MatieresDeRemplacant(Prof);
        // Sorted so that the comparisons do not depend on the order in which the table lists the
        // links.
        std::sort(r.begin(), r.end());
        return r;
    }
    bool Marque() const { return Base->XiProfesseur->GetExistant(Prof).RemplacantPotentiel; }
    // A course of the teacher with the status, the subject, and the relation's own subject.
    void Cours(TypeStatutCours AStatut, uint32_t AMatiereCours, uint32_t AMatiereRelation) {
        const uint32_t c = CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.NumeroMatiere = AMatiereCours;
        });
        // The link is created first and then rewritten, since the helper takes no subject for it.
        // Passing the empty subject as AMatiereRelation leaves the course's own subject as the one
        // that counts.
        const uint32_t n = LierAuCours(*Base, c, TypeGenreRessource::Professeur, Prof);
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(n);
        r.NumeroMatiere = AMatiereRelation;
        Base->XiRelationCoursRessource->Modifier(n, r);
    }
};

// A class's status is its groups' and class parts' too; another genre's only its own.
TEST_F(MotifsEtRemplacants, StatutParGenre) {
    using G = TypeGenreRessource;
    struct Cas {
        G Genre;
        QList<G> Changes;
    };
    // Each case lists the genres expected to change: setting the status for a class must reach
    // three entries, for a pupil just one.
    const Cas cas[] = {{G::Classe, {G::Classe, G::Groupe, G::PartieDivision}},
                       {G::Eleve, {G::Eleve}}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.Genre));
        const uint32_t m = Motif(QStringLiteral("Motif %1").arg(int(c.Genre)));
        Motifs->ModifierStatutMotifDeGenre(m, c.Genre, smPersonnel);
        const TypeMotifAbsenceRessource &r = Base->XiMotifAbsenceRessource->GetExistant(m);
        // Goes through every genre, not just the changed ones, so a status written too widely is
        // caught as well.
        for (int g = 0; g < NombreGenresRessource; ++g)
            EXPECT_EQ(r.StatutMotif[g], c.Changes.contains(G(g)) ? smPersonnel : smAucun) << g;
    }
    EXPECT_THROW(Motifs->ModifierStatutMotifDeGenre(999, G::Eleve, smPersonnel),
                 EExceptionArticleInexistant);
}

// A reason goes with its absences; when the absence service fails them, the table refuses
// the reason and nothing is left changed.
TEST_F(MotifsEtRemplacants, SupprimerMotifEtSesAbsences) {
    const uint32_t m = Motif(QStringLiteral("Stage"));
    const uint32_t a = Absence(m), b = Absence(m);
    Absences->Refuser = true;
    // The double leaves both absences in place, so the reason is still referenced when its own
    // deletion is tried, and that deletion throws.
    EXPECT_ANY_THROW(Motifs->Supprimer(m));
    EXPECT_TRUE(Base->XiMotifAbsenceRessource->Existe(m));
    EXPECT_TRUE(Base->XiAbsenceRessource->Existe(a));
    EXPECT_TRUE(Base->XiAbsenceRessource->Existe(b));

    Absences->Refuser = false;
    Motifs->Supprimer(m);
    EXPECT_FALSE(Base->XiMotifAbsenceRessource->Existe(m));
    EXPECT_EQ(Base->XiAbsenceRessource->NombreArticles(), 0u);
    // Both attempts appear with the same count of 2: the failed one had removed nothing, and the
    // absences go in one call rather than one by one.
    EXPECT_EQ(Absences->Appels,
              QStringList({QStringLiteral("2 %1").arg(int(OOT_ContinuerSiErreur)),
                           QStringLiteral("2 %1").arg(int(OOT_ContinuerSiErreur))}));
    EXPECT_THROW(Motifs->Supprimer(m), EExceptionArticleInexistant);
}

// Every subject once, never the empty one, and the teacher marked.
TEST_F(MotifsEtRemplacants, ToutesLesMatieres) {
    Remplacants->AffecterToutesLesMatieresAuProfesseur(Prof);
    // The second call finds the links already there; it must neither fail nor double them, which
    // the comparison of the full lists would show.
    Remplacants->AffecterToutesLesMatieresAuProfesseur(Prof);
    TCardinalDynArray attendues = Base->XiMatiere->TousLesNumeros();
    attendues.removeAll(Base->XiMatiere->NumeroMatiereVide());
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(MatieresDuRemplacant(), attendues);
    EXPECT_TRUE(Marque());
}

// The subjects the teacher teaches replace the links: the relation's subject, else the
// course's, from normal and history courses only; the teachable ones when asked. Nothing to
// link still marks the teacher.
TEST_F(MotifsEtRemplacants, MatieresEnseignees) {
    const uint32_t vide = Base->XiMatiere->NumeroMatiereVide();
    const uint32_t histoire = Matiere(QStringLiteral("HISTOIRE"));
    // Neither a replacement course nor a class council counts as teaching, so these two give no
    // subject even though each has one.
    Cours(EnseignementRemplacement, Maths, vide);
    Cours(ConseilDeClasse, Anglais, vide);
    Remplacants->AffecterLesMatieresEnseigneesAuProfesseur(Prof, false);
    EXPECT_TRUE(MatieresDuRemplacant().isEmpty());
    EXPECT_TRUE(Marque());

    uint32_t ancien = 0;
    // This link is made by hand for a subject the teacher has no course in, and the next
    // assignment must remove it.
    Remplacants->Creer(Prof, histoire, ancien);
    // The first course has no subject on its link and yields its own, Maths. The second yields
    // Anglais from its link, which takes precedence over the course's Maths. The result is two
    // subjects, with the hand-made link gone.
    Cours(EnseignementNormal, Maths, vide);
    Cours(EnseignementHistorique, Maths, Anglais);
    Remplacants->AffecterLesMatieresEnseigneesAuProfesseur(Prof, false);
    EXPECT_EQ(MatieresDuRemplacant(),
              TCardinalDynArray({std::min(Maths, Anglais), std::max(Maths, Anglais)}));

    // Histoire becomes teachable for the teacher but still has no course. With the last argument
    // true it joins the two taught subjects, which makes three.
    TypeRelationProfMatiere enseignable = Base->XiRelationProfMatiere->Defaut();
    enseignable.NumeroProf = Prof;
    enseignable.NumeroMatiere = histoire;
    Base->XiRelationProfMatiere->Creer(enseignable);
    Remplacants->AffecterLesMatieresEnseigneesAuProfesseur(Prof, true);
    EXPECT_EQ(MatieresDuRemplacant().size(), 3);
    EXPECT_TRUE(Base->XiRelationRemplacantMatiere->EstRemplacantDeMatiere(Prof, histoire));
}

// An empty list links nothing and marks the teacher; the array form goes teacher by teacher.
TEST_F(MotifsEtRemplacants, MatieresDonnees) {
    Remplacants->AffecterMatieresAuProfesseur({}, Prof);
    EXPECT_TRUE(MatieresDuRemplacant().isEmpty());
    EXPECT_TRUE(Marque());
    const TCardinalDynArray matieres{Maths};
    // With the continue option, the unknown teacher 999 is reported in the result instead of
    // throwing, and the real teacher still receives Maths.
    const TPtr<IResultat> r = Remplacants->AffecterMatieresAuxProfesseurs(
        matieres, TCardinalDynArray{Prof, 999}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(MatieresDuRemplacant(), TCardinalDynArray({Maths}));
}

} // namespace
