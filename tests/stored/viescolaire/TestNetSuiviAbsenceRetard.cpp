#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ServiceSuiviAbsenceRetard.h"
#include "stored/viescolaire/NetSuiviAbsenceRetard.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

const QString KTagSuivi = QStringLiteral("SUIVIABSENCERETARD");

uint32_t AbsenceSuivie(TBaseEcoleEssai &ABase) {
    TypeMotifAbsenceEleve m = ABase.XiMotifAbsenceEleve->Defaut();
    m.Libelle = QStringLiteral("Grippe");
    TypeAbsenceEleve a = ABase.XiAbsenceEleve->Defaut();
    a.NumeroEleve = ABase.CreerEleve(QStringLiteral("Suivi"));
    a.NumeroMotif = a.NumeroMotifParent = ABase.XiMotifAbsenceEleve->Creer(m);
    a.PlaceDebut = 10;
    a.PlaceFin = 12;
    return ABase.XiAbsenceEleve->Creer(a);
}

// The follow-up service: creates the row, or refuses every creation.
class TServiceSuiviEssai : public TObjetInterfacable, public IServiceSuiviAbsenceRetard {
    TAV_INTERFACES(TServiceSuiviEssai, TObjetInterfacable, IServiceSuiviAbsenceRetard)
public:
    TServiceSuiviEssai(TBaseViVur &ABase, bool ARefuser)
        : TObjetInterfacable(true), FBase(ABase), FRefuser(ARefuser) {}
    void Creer(const TypeSuiviAbsenceRetard &ASuivi, uint32_t &ANumeroCree) override {
        if (FRefuser) throw Exception(QStringLiteral("Suivi refusé"));
        ANumeroCree = FBase.XiSuiviAbsenceRetard->Creer(ASuivi);
    }

private:
    TBaseViVur &FBase;
    bool FRefuser;
};

enum class TService { Aucun, Accepte, Refuse };

// A base of 26 holding an absence and the media, reading one older follow-up.
struct TLectureSuivi {
    std::unique_ptr<TBasesEcole> Cible;
    QString Erreurs;
    QString Conversion;
    uint32_t Lettre = 0;
    uint32_t Telephone = 0;

    TLectureSuivi(TService AService, bool AvecEnvoi) {
        Cible = std::make_unique<TBasesEcole>(false, TypeVersion{26, 0, 0, 0});
        TBaseEcoleEssai &b = *Cible->Base;
        b.TraiterArticlesInitiaux(TXiMedia::ClassType(), false);
        Lettre = b.XiMedia->NumeroMediaLettre();
        TypeMedia tel = b.XiMedia->Defaut();
        tel.Code = QStringLiteral("Pig");
        tel.Libelle = QStringLiteral("Pigeon");
        Telephone = b.XiMedia->Creer(tel);
        const uint32_t absence = AbsenceSuivie(b);
        if (AService != TService::Aucun) {
            const TPtr<TServiceSuiviEssai> s =
                Creer<TServiceSuiviEssai>(b, AService == TService::Refuse);
            b.DictionnaireExtensions().AjouterExtension(
                IServiceSuiviAbsenceRetard::IID,
                TPtr<IInterface>(static_cast<IServiceSuiviAbsenceRetard *>(s.get())));
        }
        TypeNetSuiviAbsenceRetardAvant27 r{};
        r.Ident = 4;
        r.IdentRessource = b.XiAbsenceEleve->IdentDeNumero(absence);
        r.GenreAbsenceRetard = GAR_Absence;
        r.Commentaire = QStringLiteral("Rappeler 😀");
        if (AvecEnvoi) r.Envoi = {b.XiMedia->IdentDeNumero(Lettre), 0, 45000, QStringLiteral("M.")};
        r.Reponse = {b.XiMedia->IdentDeNumero(Telephone), 0, 45002, QStringLiteral("Mme")};
        Erreurs = Cible->Lire(FichierAncien(KTagSuivi, QList{r}));
        TPtr<IErreur> conversion;
        Cible->Net->Convertisseurs()->TraiterPostLecture(conversion);
        Conversion = TexteErreur(conversion);
    }
    QList<TypeSuiviAbsenceRetard> Suivis() const {
        QList<TypeSuiviAbsenceRetard> l;
        for (const uint32_t n : *Cible->Base->XiSuiviAbsenceRetard)
            l << *Cible->Base->XiSuiviAbsenceRetard->Get(n);
        std::sort(l.begin(), l.end(), [](const auto &A, const auto &B) { return A.Date < B.Date; });
        return l;
    }
};

} // namespace

TEST(NetSuiviAbsenceRetard, AllerRetour) {
    TBasesEcole b;
    TypeSuiviAbsenceRetard s = b.Base->XiSuiviAbsenceRetard->Defaut();
    s.GenreAbsenceRetard = GAR_Absence;
    s.NumeroElement = AbsenceSuivie(*b.Base);
    s.NumeroMedia = b.Base->XiMedia->NumeroMediaLettre();
    s.Commentaire = QStringLiteral("Courrier 😀");
    s.PublicationWeb = true;
    s.Date = 45006.5;
    s.Interlocuteur = QStringLiteral("Mère");
    b.Base->XiSuiviAbsenceRetard->Creer(s);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->CreerEleve(QStringLiteral("Suivi"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// A sending and a reply: two follow-ups, the comment on the reply; the letter without template
// was handwritten.
TEST(NetSuiviAbsenceRetard, ScissionAvant27) {
    const TLectureSuivi l(TService::Accepte, true);
    EXPECT_EQ(l.Erreurs.toStdString(), "");
    EXPECT_EQ(l.Conversion.toStdString(), "");
    const QList<TypeSuiviAbsenceRetard> s = l.Suivis();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].Date, 45000.0);
    EXPECT_EQ(s[0].NumeroMedia, l.Cible->Base->XiMedia->NumeroMediaLettreManuscrite());
    EXPECT_TRUE(s[0].Commentaire.isEmpty());
    EXPECT_EQ(s[1].Date, 45002.0);
    EXPECT_EQ(s[1].NumeroMedia, l.Telephone);
    EXPECT_EQ(s[1].Interlocuteur, QStringLiteral("Mme"));
    EXPECT_EQ(s[1].Commentaire, QStringLiteral("Rappeler 😀"));
    EXPECT_TRUE(l.Cible->Net->NetDonneesPerdues().isEmpty());
}

// Without the service, or when it refuses, the reply is not made: the comment stays on the
// sending, the failure is reported and the file is kept from being written over.
TEST(NetSuiviAbsenceRetard, ScissionSansService) {
    for (const auto &[service, message] :
         {std::pair{TService::Aucun, "Service IServiceSuiviAbsenceRetard absent"},
          std::pair{TService::Refuse, "Suivi refusé"}}) {
        SCOPED_TRACE(message);
        const TLectureSuivi l(service, true);
        EXPECT_TRUE(l.Conversion.contains(QString::fromUtf8(message)))
            << l.Conversion.toStdString();
        const QList<TypeSuiviAbsenceRetard> s = l.Suivis();
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].Commentaire, QStringLiteral("Rappeler 😀"));
        EXPECT_EQ(l.Cible->Net->NetDonneesPerdues(),
                  QStringList{QStringLiteral("C_Cvt_SuiviAbsenceRetardAvant27")});
    }
}

// A reply alone: one follow-up with the reply's date and medium.
TEST(NetSuiviAbsenceRetard, ReponseSeule) {
    const TLectureSuivi l(TService::Aucun, false);
    EXPECT_EQ(l.Conversion.toStdString(), "");
    const QList<TypeSuiviAbsenceRetard> s = l.Suivis();
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].Date, 45002.0);
    EXPECT_EQ(s[0].NumeroMedia, l.Telephone);
    EXPECT_EQ(s[0].Commentaire, QStringLiteral("Rappeler 😀"));
}
