#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ServiceSanction.h"
#include "stored/viescolaire/NetSanction.h"

#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/Sanction.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString KTagSanction = QStringLiteral("SANCTION");
const QString KConvertisseur = QStringLiteral("C_Cvt_ConvertisseurProgrammationSanctionAvant2017");
const QString KGenre = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

uint32_t NatureSanctionEssai(TBaseEcoleEssai &ABase) {
    TypeNatureSanction n = ABase.XiNatureSanction->Defaut();
    n.Libelle = QStringLiteral("Exclusion 😀");
    return ABase.XiNatureSanction->Creer(n);
}

// The sanction service's schedule: each call kept, or every call refused.
class TServiceSanctionEssai : public TObjetInterfacable, public IServiceSanction {
    TAV_INTERFACES(TServiceSanctionEssai, TObjetInterfacable, IServiceSanction)
public:
    explicit TServiceSanctionEssai(bool ARefuser) : TObjetInterfacable(true), FRefuser(ARefuser) {}
    void MajProgrammationsSanction(uint32_t ANumeroSanction,
                                   const TIntervalDatetimeDynArray &AIntervalles) override {
        if (FRefuser) throw Exception(QStringLiteral("Programmation refusée"));
        Appels.append({ANumeroSanction, AIntervalles});
    }
    QList<std::pair<uint32_t, TIntervalDatetimeDynArray>> Appels;

private:
    bool FRefuser;
};

enum class TServiceProgrammation { Aucun, Accepte, Refuse };

// Three older rows read into a bare base of AVersion and AProduit, with their nature and
// pupil, then the post-read converters run: dates on the first, none on the second, a start
// only on the third.
template <class TNet> struct TLectureSanctions {
    std::unique_ptr<TBasesEcole> Cible;
    TServiceSanctionEssai *Service = nullptr;
    QString Erreurs, Conversion;

    TLectureSanctions(const TypeVersion &AVersion, TypeProduitOrlek AProduit,
                      TServiceProgrammation AService, QList<TNet> ALignes = {}) {
        Cible = std::make_unique<TBasesEcole>(false, AVersion, AProduit);
        TBaseEcoleEssai &b = *Cible->Base;
        if (AService != TServiceProgrammation::Aucun) {
            const TPtr<TServiceSanctionEssai> s =
                Creer<TServiceSanctionEssai>(AService == TServiceProgrammation::Refuse);
            Service = s.get();
            b.DictionnaireExtensions().AjouterExtension(
                IServiceSanction::IID, TPtr<IInterface>(static_cast<IServiceSanction *>(s.get())));
        }
        const uint32_t nature = b.XiNatureSanction->IdentDeNumero(NatureSanctionEssai(b));
        const uint32_t eleve = b.XiEleve->IdentDeNumero(b.CreerEleve(QStringLiteral("Martin")));
        if (ALignes.isEmpty()) {
            const struct {
                uint32_t ident;
                TypeGenreIndividuAuteur genre;
                double debut, fin;
            } lignes[] = {{5, GIA_Administratif, 45000, 45005},
                          {6, GIA_Responsable, 0, 0},
                          {7, GIA_Administratif, 45010, 0}};
            for (const auto &l : lignes) {
                TNet r{};
                r.Ident = l.ident;
                r.DateDemande = 44990;
                r.GenreIndividu = l.genre;
                r.IdentIndividu = 77;
                r.IdentNatureSanction = nature;
                r.IdentEleve = eleve;
                r.DateDebut = l.debut;
                r.DateFin = l.fin;
                r.Commentaire = QStringLiteral("Récidive 😀");
                r.NombreDeJours = 2.5f;
                r.DemiJourneeDebut = TypeDemiJournee::ApresMidi;
                r.SMSEnvoye = true;
                r.Sursis = GSU_SursisPartiel;
                r.PublicationWeb = true;
                ALignes.append(r);
            }
        } else {
            for (TNet &r : ALignes) {
                r.IdentNatureSanction = nature;
                r.IdentEleve = eleve;
            }
        }
        Erreurs = Cible->Lire(FichierAncien(KTagSanction, ALignes));
        TPtr<IErreur> conversion;
        Cible->Net->Convertisseurs()->TraiterPostLecture(conversion);
        Conversion = TexteErreur(conversion);
    }
    const TypeSanction *Sanction(uint32_t AIdent) const {
        const TXiSanction &s = *Cible->Base->XiSanction;
        return s.Get(s.NumeroDeIdent(AIdent));
    }
    uint32_t Numero(uint32_t AIdent) const {
        return Cible->Base->XiSanction->NumeroDeIdent(AIdent);
    }
};

} // namespace

// Every field travels; the administration names nobody.
TEST(NetSanction, AllerRetour) {
    TBasesEcole b;
    TypeSanction r = b.Base->XiSanction->Defaut();
    r.DateDemande = 45001;
    r.DateEffective = 45002.5;
    r.GenreIndividu = GIA_Professeur;
    r.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    r.NumeroNatureSanction = NatureSanctionEssai(*b.Base);
    r.NumeroEleve = b.Base->CreerEleve(QStringLiteral("Martin"));
    r.Commentaire = QStringLiteral("Insolence 😀");
    r.NombreDeJours = 1.5f;
    r.DemiJourneeDebut = TypeDemiJournee::ApresMidi;
    r.LettreEnvoyee = r.SMSEnvoye = r.MessageEnvoye = r.PublicationWeb = true;
    r.Sursis = GSU_SursisTotal;
    r.DureeSursis = 3.25f;
    r.DateDeFinDeSursis = 45100;
    r.Circonstances = QStringLiteral("En cours de sport");
    r.PlaceDebutMesureConservatoire = 412;
    b.Base->XiSanction->Creer(r);
    r.GenreIndividu = GIA_Administratif;
    r.NumeroIndividu = 0;
    r.DateDemande = 45003;
    b.Base->XiSanction->Creer(r);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->CreerEleve(QStringLiteral("Martin"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// A Dizudo base of 25 and a Dorvane base of 26: the older rows read, and once the base is read
// each row with a date gets one schedule entry of its dates; none for a row with both 0.
TEST(NetSanction, DatesAnciennesEnProgrammations) {
    const auto verifier = [](const auto &l, bool AAvant26) {
        EXPECT_EQ(l.Erreurs.count(KGenre), 1) << l.Erreurs.toStdString();
        EXPECT_EQ(l.Conversion.toStdString(), "");
        ASSERT_NE(l.Service, nullptr);
        ASSERT_EQ(l.Service->Appels.size(), 2);
        EXPECT_EQ(l.Service->Appels[0].first, l.Numero(5));
        EXPECT_EQ(l.Service->Appels[0].second,
                  (TIntervalDatetimeDynArray{TypeIntervalDateTime(45000, 45005)}));
        EXPECT_EQ(l.Service->Appels[1].first, l.Numero(7));
        EXPECT_EQ(l.Service->Appels[1].second,
                  (TIntervalDatetimeDynArray{TypeIntervalDateTime(45010, 0)}));
        const TypeSanction *administration = l.Sanction(5), *responsable = l.Sanction(6);
        ASSERT_TRUE(administration && responsable);
        EXPECT_EQ(administration->NumeroIndividu, 0u);
        EXPECT_EQ(responsable->NumeroIndividu, 0u);
        EXPECT_EQ(administration->Commentaire, QStringLiteral("Récidive 😀"));
        EXPECT_EQ(administration->NombreDeJours, 2.5f);
        EXPECT_EQ(administration->DemiJourneeDebut, TypeDemiJournee::ApresMidi);
        EXPECT_TRUE(administration->SMSEnvoye);
        EXPECT_EQ(administration->Sursis, GSU_SursisPartiel);
        EXPECT_TRUE(administration->PublicationWeb);
        if (AAvant26) {
            EXPECT_FALSE(administration->MessageEnvoye);
            EXPECT_EQ(administration->PlaceDebutMesureConservatoire, 0u);
        }
    };
    {
        SCOPED_TRACE("25 Dizudo");
        const TLectureSanctions<TypeNetSanctionVuzAvant26_0_0> l({25, 0, 0, 0}, PKV_DIZUDO,
                                                                 TServiceProgrammation::Accepte);
        verifier(l, true);
    }
    {
        SCOPED_TRACE("26 Dorvane");
        const TLectureSanctions<TypeNetSanctionVuzAvant2017> l({26, 0, 0, 0}, PKV_DORVANE,
                                                               TServiceProgrammation::Accepte);
        verifier(l, false);
    }
}

// The 26 layout's own fields, and a second row of one identifier: refused by the table, its
// dates do not replace the first row's.
TEST(NetSanction, LigneEnDoubleSansProgrammation) {
    TypeNetSanctionVuzAvant2017 a{}, b{};
    a.Ident = b.Ident = 9;
    a.GenreIndividu = b.GenreIndividu = GIA_Administratif;
    a.DateDebut = 45020;
    a.DateFin = 45021;
    a.MessageEnvoye = true;
    a.PlaceDebutMesureConservatoire = 300;
    b.DateDebut = 45030;
    b.DateFin = 45031;
    const TLectureSanctions<TypeNetSanctionVuzAvant2017> l({26, 0, 0, 0}, PKV_DIZUDO,
                                                           TServiceProgrammation::Accepte, {a, b});
    EXPECT_EQ(l.Erreurs.count(QStringLiteral("Erreur de création")), 1) << l.Erreurs.toStdString();
    ASSERT_NE(l.Sanction(9), nullptr);
    EXPECT_TRUE(l.Sanction(9)->MessageEnvoye);
    EXPECT_EQ(l.Sanction(9)->PlaceDebutMesureConservatoire, 300u);
    ASSERT_EQ(l.Service->Appels.size(), 1);
    EXPECT_EQ(l.Service->Appels[0].second,
              (TIntervalDatetimeDynArray{TypeIntervalDateTime(45020, 45021)}));
}

// Without the service, or when it refuses, no entry is made: the failure is reported and the
// file kept from being written over.
TEST(NetSanction, ProgrammationSansService) {
    for (const auto &[service, message] :
         {std::pair{TServiceProgrammation::Aucun, "Service IServiceSanction absent"},
          std::pair{TServiceProgrammation::Refuse, "Programmation refusée"}}) {
        SCOPED_TRACE(message);
        const TLectureSanctions<TypeNetSanctionVuzAvant2017> l({26, 0, 0, 0}, PKV_DIZUDO, service);
        EXPECT_TRUE(l.Conversion.contains(QString::fromUtf8(message)))
            << l.Conversion.toStdString();
        EXPECT_EQ(l.Cible->Net->NetDonneesPerdues(), QStringList{KConvertisseur});
        EXPECT_NE(l.Sanction(5), nullptr);
    }
}

// The converter only for Dizudo and Dorvane bases below 2017; the table from 20 in Dizudo and
// timetable bases.
TEST(NetSanction, ConvertisseurEtPresence) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool convertisseur;
    } cas[] = {{PKV_DIZUDO, {26, 0, 0, 0}, true},    {PKV_DORVANE, {25, 0, 0, 0}, true},
               {PKV_DORVANE, {2016, 9, 0, 0}, true}, {PKV_TAV, {26, 0, 0, 0}, false},
               {PKV_DIZUDO, {2017}, false},          {PKV_DORVANE, {2017, 0, 0, 0}, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message()
                     << int(c.produit) << " " << c.version.EnChaine().toStdString());
        const TBasesEcole b(false, c.version, c.produit);
        EXPECT_EQ(b.Net->Convertisseurs()->Get(KConvertisseur) != nullptr, c.convertisseur);
    }
    EXPECT_EQ(CasStockageFaux(KTagSanction, {{PKV_TAV, {19, 0, 0, 0}, false},
                                             {PKV_TAV, {20, 0, 0, 0}, true},
                                             {PKV_DIZUDO, {19, 0, 0, 0}, false},
                                             {PKV_DORVANE, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}

// A timetable base below 2017 reads the older rows without a converter: the dates are dropped.
TEST(NetSanction, TimetableAvant2017SansConvertisseur) {
    const TLectureSanctions<TypeNetSanctionVuzAvant2017> l({26, 0, 0, 0}, PKV_TAV,
                                                           TServiceProgrammation::Accepte);
    EXPECT_EQ(l.Erreurs.count(KGenre), 1) << l.Erreurs.toStdString();
    EXPECT_NE(l.Sanction(7), nullptr);
    EXPECT_TRUE(l.Service->Appels.isEmpty());
}
