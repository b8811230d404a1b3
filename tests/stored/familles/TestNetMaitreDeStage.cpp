#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetMaitreDeStage.h"

#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// What a supervisor names: a company and two credentials (the credentials are not stored: a
// base read into makes them in the same order, so that they get the same identifiers).
struct TReferencesMaitre {
    uint32_t Entreprise;
    uint32_t Authentifiant;
    uint32_t AuthentifiantENT;
};

// The credentials alone: what a base read into makes, the company coming from the file.
std::pair<uint32_t, uint32_t> CreerAuthentifiantsMaitre(TBaseEcoleEssai &ABase) {
    const uint32_t a = ABase.CreerAuthentifiant(QStringLiteral("m.durand"));
    return {a, ABase.CreerAuthentifiant(QStringLiteral("m.durand.ent"))};
}

TReferencesMaitre CreerReferences(TBaseEcoleEssai &ABase) {
    TypeEntreprise e;
    ABase.XiEntreprise->ValeursParDefautDe(e);
    e.RaisonSociale = QStringLiteral("Garage Martin");
    const uint32_t entreprise = ABase.XiEntreprise->Creer(e);
    const auto [authentifiant, authentifiantENT] = CreerAuthentifiantsMaitre(ABase);
    return {entreprise, authentifiant, authentifiantENT};
}

uint32_t CreerMaitre(TBaseEcoleEssai &ABase, const TReferencesMaitre &ARef, bool AExtrait) {
    TypeMaitreDeStage m;
    ABase.XiMaitreDeStage->ValeursParDefautDe(m);
    m.Nom = QStringLiteral("DURAND");
    m.Prenoms = QStringLiteral("Marie 😀");
    m.DestinataireBulletin = true;
    m.DestinataireLettre = false;
    m.EstMaitreDeStage = true;
    m.EstExtrait = AExtrait;
    m.NumeroEntreprise = ARef.Entreprise;
    m.NumeroAuthentifiant = ARef.Authentifiant;
    m.NumeroAuthentifiantENT = ARef.AuthentifiantENT;
    return ABase.XiMaitreDeStage->Creer(m);
}

} // namespace

TEST(NetMaitreDeStage, AllerRetour) {
    TBasesEcole b;
    CreerMaitre(*b.Base, CreerReferences(*b.Base), true);
    // The company comes from the file; the credentials are not stored.
    EXPECT_EQ(
        VerifierAllerRetour(b, [](TBasesEcole &ACible) { CreerAuthentifiantsMaitre(*ACible.Base); })
            .toStdString(),
        "");
}

// A supervisor read from the file is marked extracted; the two recipient flags keep their
// meaning although they are stored in the other order.
TEST(NetMaitreDeStage, LuDuFichier) {
    TBasesEcole source;
    CreerMaitre(*source.Base, CreerReferences(*source.Base), false);
    const QByteArray section = source.Ecrire();
    TBasesEcole cible(false);
    CreerAuthentifiantsMaitre(*cible.Base);
    EXPECT_EQ(cible.Lire(section), QString());
    const TCardinalDynArray n = cible.Base->XiMaitreDeStage->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeMaitreDeStage *m = cible.Base->XiMaitreDeStage->GetArticleExistant(n.first());
    EXPECT_TRUE(m->EstExtrait);
    EXPECT_TRUE(m->DestinataireBulletin);
    EXPECT_FALSE(m->DestinataireLettre);
}

// The company is required, the civility is not.
TEST(NetMaitreDeStage, ReferencesObligatoires) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TReferencesMaitre r = CreerReferences(*cible.Base);
    TypeNetMaitreDeStage m{};
    m.Ident = 1;
    m.Nom = QStringLiteral("DURAND");
    m.IdentAuthentifiant = cible.Base->XiAuthentifiant->IdentDeNumero(r.Authentifiant);
    m.IdentAuthentifiantENT = cible.Base->XiAuthentifiant->IdentDeNumero(r.AuthentifiantENT);
    m.IdentEntreprise = 0;
    m.IdentCivilite = 0;
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetMaitreDeStage>(QStringLiteral("MAITREDESTAGE"), {m}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiMaitreDeStage->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(cible.Base->XiMaitreDeStage->GetArticleExistant(n.first())->NumeroEntreprise, 0u);
}

// Plain below 27, enciphered from 27.
TEST(NetMaitreDeStage, ChiffreDepuis27) {
    for (const auto &[version, chiffre] : {std::pair{TypeVersion{26, 0, 0, 0}, false},
                                           std::pair{TNetBase::VersionProgramme(), true}}) {
        TBasesEcole b(true, version);
        CreerMaitre(*b.Base, CreerReferences(*b.Base), true);
        const QByteArray table = TableDeSection(b.Ecrire(), QStringLiteral("MAITREDESTAGE"));
        EXPECT_EQ(!table.contains(QByteArrayLiteral("DURAND")), chiffre)
            << version.EnChaine().toStdString();
        TBasesEcole cible(false, version);
        CreerReferences(*cible.Base);
        EXPECT_EQ(cible.Lire(RemplacerTable({}, QStringLiteral("MAITREDESTAGE"), table)),
                  QString());
        EXPECT_EQ(cible.Base->XiMaitreDeStage->NombreArticles(), 1);
    }
}
