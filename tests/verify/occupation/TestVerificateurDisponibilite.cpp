/*
 * Checks with GoogleTest how the verifier of availability rows reports faulty rows and then
 * repairs or deletes them. The fixture builds a school base with one teacher and registers a
 * recording service under the contract's identifier before the test body runs. Tests write rows
 * straight into the table, so that out-of-range values get in, then run the verifier with
 * correction on or off. They compare the message text, the rows left in the table and the calls
 * the service noted. GoogleTest builds a new fixture for each test, so rows and calls do not carry
 * over.
 */
#include "verify/occupation/VerificateurDisponibilite.h"

#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The two deletions of the availability service, on the table; the other operations are
// not called by the verifier.
class TFauxServiceDisponibilite : public TObjetInterfacable, public IServiceDisponibilite {
    TAV_INTERFACES(TFauxServiceDisponibilite, TObjetInterfacable, IServiceDisponibilite)
public:
    explicit TFauxServiceDisponibilite(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Deletions in call order, as text. Tests compare the list as a whole, so an extra call or a
    // changed wording makes them fail.
    QStringList Appels;

    void Supprimer(uint32_t ANumero) override {
        Appels.append(u"Supprimer %1"_s.arg(ANumero));
        FBase.XiDisponibilite->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        Appels.append(u"SupprimerTableau %1"_s.arg(ANumeros.size()));
        // The rows go one at a time through one-number arrays, yet the trace above holds a single
        // entry with the size of the whole request.
        for (const uint32_t n : ANumeros)
            FBase.XiDisponibilite->SupprimerNumeros(TCardinalDynArray{n});
        return nullptr;
    }

    void CreerSurModele(TypeDisponibilite &, uint32_t &) override { Inattendu(); }
    void Creer(TypeGenreArticleDispo, uint32_t, TypeGenreDisponibilite, uint32_t, uint32_t,
               const TypeDomaine &, uint32_t &) override {
        Inattendu();
    }
    void ModifierPlaces(uint32_t, uint32_t, uint32_t) override { Inattendu(); }
    TPtr<IResultat> ModifierPlacesTableau(std::span<const uint32_t>, uint32_t, uint32_t,
                                          TypeOptionOperationTableau) override {
        Inattendu();
        return nullptr;
    }
    void ModifierDomaine(uint32_t, const TypeDomaine &) override { Inattendu(); }
    TPtr<IResultat> CopierArticle(TypeGenreArticleDispo, uint32_t, uint32_t,
                                  TypeOptionOperationTableau) override {
        Inattendu();
        return nullptr;
    }
    void AffecterStandardsATousLesArticles(TypeGenreArticleDispo) override { Inattendu(); }
    void AffecterValeursStandards(TypeGenreArticleDispo,
                                  std::span<const TypeDisponibilite>) override {
        Inattendu();
    }
    void EnleverArticleNumero(TypeGenreArticleDispo, uint32_t, TypeGenreDisponibilite, uint32_t,
                              uint32_t, const TypeDomaine &) override {
        Inattendu();
    }
    void AjouterArticleNumero(TypeGenreArticleDispo, uint32_t, TypeGenreDisponibilite, uint32_t,
                              uint32_t, const TypeDomaine &) override {
        Inattendu();
    }
    void MAJDisposRessourcesSurChangementAnneeScolaire(bool, std::span<const TypeDomaine>,
                                                       const TypeDomaine &, int32_t, int32_t,
                                                       std::span<const TypeDomaine>) override {
        Inattendu();
    }
    void MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t, const TypeDomaine &,
                                                         std::span<const TypeDomaine>) override {
        Inattendu();
    }
    void MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t, bool, uint32_t,
                                                           uint32_t) override {
        Inattendu();
    }
    void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
        std::span<const TypeDomaine>, std::span<const TypeDomaine>) override {
        Inattendu();
    }
    TPtr<IResultat> SupprimerAvantSuppressionPeriode(uint32_t) override {
        Inattendu();
        return nullptr;
    }
    void AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo, uint32_t, TypeGenreDisponibilite,
                                          uint32_t, uint32_t, const TypeDomaine &, bool) override {
        Inattendu();
    }

private:
    TBaseViVur &FBase;
    // ADD_FAILURE marks the test as failed but lets it run on, which is why the overrides that
    // return a pointer still return nullptr after it.
    static void Inattendu() { ADD_FAILURE() << "opération inattendue"; }
};

// Ten places a day, five days: 50 places a cycle; the weekly frequency on weeks 1 to 40.
struct VerificateurDisponibilite : ::testing::Test {
    // Members are initialised in declaration order, and both Service and Prof are built from
    // *Base, so Base has to stay first.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceDisponibilite> Service = Creer<TFauxServiceDisponibilite>(*Base);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"Jean"_s));

    void SetUp() override {
        // The cast selects the contract's own base subobject before it is wrapped as IInterface;
        // the class also derives from TObjetInterfacable.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceDisponibilite::IID,
            TPtr<IInterface>(static_cast<IServiceDisponibilite *>(Service.get())));
        // This range decides the domain test: weeks 1 to 30 lie inside it, weeks 41 to 50 share no
        // week with it.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaines(1, 40));
    }
    uint32_t Dispo(uint32_t ADebut, uint32_t AFin, TypeDomaine ADomaine = DomainePlein,
                   TypeGenreArticleDispo AArticle = GA_Professeur, uint32_t ANumero = 0,
                   TypeGenreDisponibilite AGenre = GD_Voeu) {
        // Number 0 stands for the fixture's teacher, so a row for a course needs both GA_Cours and
        // the course's number. The row goes to the table without passing through the service, and
        // leaves no entry in Appels.
        return Base->XiDisponibilite->Creer(TypeDisponibilite{0, AArticle, ANumero ? ANumero : Prof,
                                                              ADebut, AFin, AGenre, ADomaine});
    }
    const TypeDisponibilite &D(uint32_t ANumero) const {
        return Base->XiDisponibilite->GetExistant(ANumero);
    }
    bool Existe(uint32_t ANumero) const { return Base->XiDisponibilite->Existe(ANumero); }
    // Gives back the verifier's messages as one text. An empty text means that the run had nothing
    // to report, which the tests use as the sign of a sound table.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurDisponibilite>(*Base, Base->XiDisponibilite, ACorriger);
    }
};

TEST_F(VerificateurDisponibilite, LesPlacesDoiventTenirDansLeCycle) {
    // The bounds in the cases below are written for 50 places, numbered 0 to 49. With another grid
    // they would test nothing useful, so the test stops here.
    ASSERT_EQ(Base->ParametresGrille->GetPlacesParCycle(), 50u);
    struct TCas {
        uint32_t Debut, Fin;
        const char16_t *Message;
    };
    // A null message marks a sound row. 49 is the last valid place and 0 to 49 fills the cycle; 50
    // is the first place outside. In {50, 50} both ends are out and the message on PlaceDebut is
    // expected, while {10, 50} isolates PlaceFin and {12, 11} has both ends in range but reversed.
    const TCas cas[] = {
        {49, 49, nullptr},
        {0, 49, nullptr},
        {50, 50, u"PlaceDebut incorrect pour la disponibilité numéro "},
        {10, 50, u"PlaceFin incorrect pour la disponibilité numéro "},
        {12, 11, u"PlaceDebut > PlaceFin pour la disponibilité numéro "},
    };
    for (const TCas &c : cas) {
        const uint32_t n = Dispo(c.Debut, c.Fin);
        const QString texte = Verifier(true);
        if (c.Message) {
            EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Message) + QString::number(n)))
                << texte.toStdString();
            // Correction deletes a row with bad places; it does not clamp them.
            EXPECT_FALSE(Existe(n));
        } else {
            EXPECT_TRUE(texte.isEmpty()) << texte.toStdString();
            // A sound row survives the run, so it is removed by hand. Each case then starts
            // without the row of the previous one, and the text concerns one row.
            Base->XiDisponibilite->SupprimerNumeros(TCardinalDynArray{n});
        }
    }
}

TEST_F(VerificateurDisponibilite, LesDomainesSontRamenesALaSemaineOuSupprimes) {
    const TypeDomaine trente = Semaines(1, 30);
    const uint32_t cours = CreerCours(*Base, DomainePlein);
    const uint32_t duCours = Dispo(0, 1, trente, GA_Cours, cours);
    const uint32_t duProf = Dispo(2, 3, trente);
    const uint32_t horsFrequence = Dispo(4, 5, Semaines(41, 50));
    // Week 63 lies outside every week of a cycle.
    const uint32_t trop = Dispo(6, 7, TypeDomaine(DomainePlein.Valeur | (uint64_t(1) << 63)));
    // If bit 63 were already part of DomainePlein, or were lost on the way into the table, the row
    // would be sound and the later checks on it would prove nothing.
    ASSERT_NE(D(trop).DomaineDisponibilite, DomainePlein);

    EXPECT_TRUE(Verifier(false).contains(
        u"DomaineDisponibilite partiel pour la disponibilité numéro %1 du cours numero %2"_s
            .arg(duCours)
            .arg(cours)));
    TPtr<IErreur> resultat;
    // The course check is also callable alone, with a result pointer that starts out null. It
    // widens the course's row to the full domain and leaves the teacher's row, partial as well, at
    // weeks 1 to 30.
    TVerificateurDisponibilite::VerifierDomaineDisponibiliteCours(*Base, resultat);
    EXPECT_EQ(D(duCours).DomaineDisponibilite, DomainePlein);
    EXPECT_EQ(D(duProf).DomaineDisponibilite, trente);

    // The course's row is already repaired here. Of the others, weeks 41 to 50 miss the frequency
    // altogether and the row is deleted, whereas the row with the extra week 63 is cut back to
    // DomainePlein and kept.
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"DomaineDisponibilite incorrect pour la disponibilité numéro "_s +
                               QString::number(horsFrequence)));
    EXPECT_TRUE(texte.contains(
        u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro "_s +
        QString::number(trop)));
    EXPECT_FALSE(Existe(horsFrequence));
    EXPECT_EQ(D(duProf).DomaineDisponibilite, trente);
    EXPECT_EQ(D(trop).DomaineDisponibilite, DomainePlein);
}

TEST_F(VerificateurDisponibilite, DesDoublonsSeulLePremierTesteResteEtLesCoursFilsNOntRien) {
    const uint32_t premier = Dispo(3, 4);
    // Same owner, places, kind and weeks as the row before, hence a duplicate. The next two rows
    // differ in kind alone or in weeks alone, and must survive although they cover the same
    // places.
    const uint32_t second = Dispo(3, 4);
    const uint32_t autreGenre = Dispo(3, 4, DomainePlein, GA_Professeur, 0, GD_IndisponibiliteDure);
    const uint32_t autresSemaines = Dispo(3, 4, Semaines(1, 10));
    const uint32_t pere = CreerCours(*Base, DomainePlein,
                                     [](TypeCours &c) { c.Parente = TypeParenteCours::CoursPere; });
    const uint32_t fils = CreerCours(*Base, DomainePlein,
                                     [](TypeCours &c) { c.Parente = TypeParenteCours::CoursFils; });
    const uint32_t duPere = Dispo(0, 0, DomainePlein, GA_Cours, pere);
    const uint32_t duFils = Dispo(0, 0, DomainePlein, GA_Cours, fils);

    const QString texte = Verifier(true);
    // The message names the row that is kept, not the one deleted.
    EXPECT_TRUE(texte.contains(u"Correction doublons pour la disponibilité numéro "_s +
                               QString::number(premier)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(
        u"Il existe des disponibilités affectées à un cours fils : Disponibilité numéro "_s +
        QString::number(duFils)));
    for (const uint32_t n : {premier, autreGenre, autresSemaines, duPere}) EXPECT_TRUE(Existe(n));
    for (const uint32_t n : {second, duFils}) EXPECT_FALSE(Existe(n));
    // Two rows disappear, but the service saw one call for one number, so the other deletion takes
    // a path outside the service.
    EXPECT_EQ(Service->Appels, QStringList{u"SupprimerTableau 1"_s});
    // A second run reports nothing: one correcting pass is enough, and its own repairs do not
    // raise new messages.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

} // namespace
