#include "verify/patchs/FauxServicesPatchs.h"

#include "school/eleves/Authentifiant.h"
#include "school/professeurs/Professeur.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion KVersionLecture{2018};

// A teacher whose login rows all carry the kinds their fields call for, but AVelmar's.
uint32_t ProfesseurAvecVelmar(TBaseEcoleEssai &ABase, const QString &ALogin,
                              TypeGenreAuthentifiant AVelmar) {
    TypeProfesseur p = ABase.NouveauProfesseur(ALogin, u"Paul"_s);
    // The teacher's own row is changed rather than replaced: a row left to nobody would be
    // deleted by the reading's login check.
    TypeAuthentifiant a = ABase.XiAuthentifiant->GetExistant(p.NumeroAuthentifiantVelmar);
    a.GenreAuthentifiant = AVelmar;
    a.GenreConnexion = GConnex_PersonnelProfs;
    a.Login = TypeLoginChiffre::Create(ALogin);
    ABase.XiAuthentifiant->ModifierArticleXi(p.NumeroAuthentifiantVelmar, a);
    return ABase.XiProfesseur->Creer(p);
}

QString Bloc(const QString &APopulation, int32_t ATotal, const QString &ACorriges) {
    const QString cadre(102, u'*');
    return QStringList{cadre, u"---> Nombre total de %1 : %2"_s.arg(APopulation).arg(ATotal),
                       u"---> Genres Connexion / Authentifiant corrigés : "_s + ACorriges, cadre}
        .join(u"\r\n"_s);
}

// CorrigerGenresConnexionAuthentifiants [79], at every reading: a teacher's Velmar row that
// carries the ENT kind gets the Velmar kind, counted right after the CAS count; a base where
// every row is right writes nothing.
TEST(PatchsAuthentifiants, GenreVelmarDUnProfesseur79) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto service = Creer<TFauxServiceAuthentifiant>(base);
    service->Installer();
    EXPECT_TRUE(MessagesLecture(base, KVersionLecture, false).isEmpty());
    const uint32_t p = ProfesseurAvecVelmar(base, u"mpaul"_s, GAut_ENT);
    const uint32_t velmar = base.XiProfesseur->GetExistant(p).NumeroAuthentifiantVelmar;
    EXPECT_EQ(MessagesLecture(base, KVersionLecture, false),
              QStringList{Bloc(u"professeurs"_s, int32_t(base.XiProfesseur->NombreArticles()),
                               u"0 (Dizudo), 0 (ENT), 0 (CAS)1 (Velmar)"_s)});
    EXPECT_EQ(base.XiAuthentifiant->GetExistant(velmar).GenreAuthentifiant, GAut_Velmar);
    EXPECT_TRUE(MessagesLecture(base, KVersionLecture, false).isEmpty());
}

// A refused change takes the suffix 1, then 2 after it; a row refused with every one of its
// 99 suffixes is left as it was and counted as not corrected.
TEST(PatchsAuthentifiants, SuffixesDeLogin79) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto service = Creer<TFauxServiceAuthentifiant>(base);
    service->Installer();
    const uint32_t p = ProfesseurAvecVelmar(base, u"mpaul"_s, GAut_ENT);
    const uint32_t velmar = base.XiProfesseur->GetExistant(p).NumeroAuthentifiantVelmar;
    service->Refuses = {u"mpaul"_s, u"mpaul1"_s};
    MessagesLecture(base, KVersionLecture, false);
    EXPECT_EQ(service->Essais, (QStringList{u"mpaul"_s, u"mpaul1"_s, u"mpaul12"_s}));
    EXPECT_EQ(base.XiAuthentifiant->GetExistant(velmar).Login.ValeurEnClair(), u"mpaul12"_s);

    const uint32_t q = ProfesseurAvecVelmar(base, u"jdupont"_s, GAut_CAS);
    const uint32_t refuse = base.XiProfesseur->GetExistant(q).NumeroAuthentifiantVelmar;
    service->Essais.clear();
    service->ToutRefuser = true;
    const QStringList messages = MessagesLecture(base, KVersionLecture, false);
    EXPECT_EQ(service->Essais.size(), 100);
    EXPECT_EQ(messages.value(1),
              u"CorrigerGenresConnexionAuthentifiants - (0 corrigées, 1 non corrigées)"_s);
    EXPECT_EQ(base.XiAuthentifiant->GetExistant(refuse).GenreAuthentifiant, GAut_CAS);
    EXPECT_EQ(base.XiAuthentifiant->GetExistant(refuse).Login.ValeurEnClair(), u"jdupont"_s);
}

// Without the login service, one message and the reading goes on.
TEST(PatchsAuthentifiants, ServiceAbsent79) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    ProfesseurAvecVelmar(base, u"mpaul"_s, GAut_ENT);
    EXPECT_EQ(MessagesLecture(base, KVersionLecture, false),
              QStringList{u"Service IServiceAuthentifiant absent"_s});
}

} // namespace
