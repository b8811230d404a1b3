#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/SourceIdentifiant.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSourcesIdentifiantEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSourceIdentifiant &Sources = *Base->XiSourceIdentifiant;
    TXiIdSourceIdentifiant &Ids = *Base->XiIdSourceIdentifiant;
    uint32_t Classe3A = Base->CreerClasse(u"3A"_s);
    uint32_t Classe3B = Base->CreerClasse(u"3B"_s);

    uint32_t Source(const QString &ANom, TypeGenreSourceIdentifiant AGenre = gsiPartenaire,
                    const QString &AInterne = QString()) {
        return Sources.Creer(TypeSourceIdentifiant{0, ANom, AInterne, AGenre});
    }
    TypeIdSourceIdentifiant Id(uint32_t ASource, TypeGenreRessourceSourceIdentifiant AGenre,
                               uint32_t ARessource, const QString &AIdentifiant,
                               bool AJamaisRapproche = false) {
        TypeIdSourceIdentifiant r;
        Ids.ValeursParDefautDe(r);
        r.NumeroSourceIdentifiant = ASource;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.Identifiant = TypeLoginChiffre::Create(AIdentifiant);
        r.JamaisRapproche = AJamaisRapproche;
        return r;
    }
    static QString MessageDe(const std::function<void()> &AAction) {
        try {
            AAction();
        } catch (const Exception &e) {
            return e.Message();
        }
        return u"aucune erreur"_s;
    }
};
} // namespace

// A name once, case kept; the internal identifier unique per genre only once given.
TEST_F(TSourcesIdentifiantEssai, Sources) {
    const uint32_t italie = Source(u"Italie"_s);
    EXPECT_EQ(Sources.NumeroSourceItalie(), 0u);
    EXPECT_THROW(Source(u"Italie"_s, gsiServicesCloud), EExceptionCreationImpossible);
    const uint32_t majuscules = Source(u"ITALIE"_s);
    EXPECT_EQ(Sources.NumeroSourceItalie(), majuscules);
    EXPECT_EQ(Sources.NumeroDeNom(u"Italie"_s), italie);
    EXPECT_EQ(Sources.NumeroDeNom(u"italie"_s), 0u);

    Source(u"A"_s, gsiPartenaire);
    Source(u"B"_s, gsiPartenaire);
    Source(u"C"_s, gsiPartenaire, u"x1"_s);
    Source(u"D"_s, gsiServicesCloud, u"x1"_s);
    EXPECT_THROW(Source(u"E"_s, gsiPartenaire, u"x1"_s), EExceptionCreationImpossible);
    EXPECT_EQ(Sources.NombreArticles(), 6);
}

// One identifier per source and resource; one resource per identifier, source and kind,
// unless a row was never matched, which the identifier lookups then ignore.
TEST_F(TSourcesIdentifiantEssai, Identifiants) {
    const uint32_t ent = Source(u"ENT"_s, gsiDelegationAuthentification);
    const uint32_t cloud = Source(u"Cloud"_s, gsiServicesCloud);
    const uint32_t a = Ids.Creer(Id(ent, RP_Classe, Classe3A, u"classe-3a"_s));
    EXPECT_THROW(Ids.Creer(Id(ent, RP_Classe, Classe3A, u"autre"_s)), EExceptionCreationImpossible);
    // Case and accents ignored by the key.
    EXPECT_THROW(Ids.Creer(Id(ent, RP_Classe, Classe3B, u"CLASSE-3À"_s)),
                 EExceptionCreationImpossible);
    const uint32_t jamais = Ids.Creer(Id(ent, RP_Classe, Classe3B, u"classe-3a"_s, true));
    const uint32_t ailleurs = Ids.Creer(Id(cloud, RP_Classe, Classe3B, u"classe-3a"_s));

    EXPECT_EQ(Ids.NumeroDIdentifiant(TypeLoginChiffre::Create(u"Classe-3A"_s), ent, RP_Classe), a);
    EXPECT_EQ(Ids.RessourceDIdentifiant(u"classe-3a"_s, RP_Classe, ent), Classe3A);
    EXPECT_EQ(Ids.RessourceDIdentifiant(u"classe-3a"_s, RP_Classe, cloud), Classe3B);
    EXPECT_EQ(Ids.RessourceDIdentifiant(u"classe-3a"_s, RP_Groupe, ent), 0u);
    EXPECT_EQ(Ids.RessourceDIdentifiant(QString(), RP_Classe, ent), 0u);
    EXPECT_TRUE(Ids.ExisteIdentifiant(cloud, RP_Classe, TypeLoginChiffre::Create(u"classe-3a"_s)));
    // Once matched, the row takes the key and is found.
    TypeIdSourceIdentifiant r = *Ids.Get(jamais);
    r.Identifiant = TypeLoginChiffre::Create(u"classe-3b"_s);
    r.JamaisRapproche = false;
    Ids.Modifier(jamais, r);
    EXPECT_EQ(Ids.RessourceDIdentifiant(u"classe-3b"_s, RP_Classe, ent), Classe3B);

    EXPECT_EQ(Ids.NumeroDeRessource(ent, RP_Classe, Classe3B), jamais);
    EXPECT_FALSE(Ids.ExisteRessource(ent, RP_Groupe, Classe3B));
    EXPECT_EQ(Ids.IdentifiantDeRessource(Classe3B, RP_Classe, ent), u"classe-3b"_s);
    EXPECT_EQ(Ids.IdentifiantDeRessource(Classe3B, RP_Classe, 0), QString());
    EXPECT_TRUE(Ids.LoginDeRessource(cloud, RP_Classe, Classe3B).MemeValeurQue(u"classe-3a"_s));
    EXPECT_EQ(Ids.IdentifiantsDeRessource(Classe3B, RP_Classe),
              (TCardinalDynArray{jamais, ailleurs}));
    EXPECT_EQ(Ids.IdentifiantsDeSource(ent), (TCardinalDynArray{a, jamais}));
    EXPECT_EQ(Ids.GetNumeroSourceIdentifiant(ailleurs), cloud);
    EXPECT_EQ(Ids.GetNumeroSourceIdentifiant(0), 0u);
    // A source in use stays.
    EXPECT_ANY_THROW(Sources.Supprimer(TCardinalDynArray{ent}));
}

// The source and the resource are required; the reserved rows of the class, teacher, subject,
// group and room tables name nobody outside.
TEST_F(TSourcesIdentifiantEssai, References) {
    const uint32_t ent = Source(u"ENT"_s);
    EXPECT_THROW(Ids.Creer(Id(0, RP_Classe, Classe3A, u"x"_s)), EExceptionReferencementInvalide);
    EXPECT_THROW(Ids.Creer(Id(ent, RP_Classe, 0, u"x"_s)), EExceptionReferencementInvalide);
    EXPECT_THROW(Ids.Creer(Id(ent, RP_Classe, 9999, u"x"_s)), EExceptionReferencementInvalide);
    const std::pair<TypeGenreRessourceSourceIdentifiant, uint32_t> reserves[] = {
        {RP_Classe, Base->XiClasse->NumeroClasseVide()},
        {RP_Professeur, Base->XiProfesseur->PremierProfesseurReserve()},
        {RP_Matiere, Base->XiMatiere->NumeroMatiereVide()},
        {RP_Groupe, Base->XiGroupe->NumeroGroupeVide()},
        {RP_Salle, Base->XiSalle->NumeroSalleVide()}};
    for (const auto &[genre, numero] : reserves) {
        SCOPED_TRACE(int(genre));
        ASSERT_NE(numero, 0u);
        EXPECT_THROW(Ids.Creer(Id(ent, genre, numero, u"r"_s)), EExceptionReferencementInvalide);
    }
    EXPECT_NE(Ids.Creer(Id(ent, RP_Classe, Classe3A, u"x"_s)), 0u);
}

// An identifier that does not decipher is refused with the login's error and leaves the
// table as it was; one read back raises the same.
TEST_F(TSourcesIdentifiantEssai, IdentifiantIndechiffrable) {
    const uint32_t ent = Source(u"ENT"_s);
    const uint32_t a = Ids.Creer(Id(ent, RP_Classe, Classe3A, u"a"_s));
    const uint32_t identAvant = Ids.DernierIdent();
    TypeIdSourceIdentifiant abime = Id(ent, RP_Classe, Classe3B, u"b"_s);
    abime.Identifiant.FValeurChiffree = QByteArray(7, 'k');
    EXPECT_EQ(MessageDe([&] { Ids.Creer(abime); }), u"Erreur de déchiffrement."_s);
    EXPECT_EQ(Ids.NombreArticles(), 1);
    EXPECT_EQ(Ids.DernierIdent(), identAvant);
    EXPECT_EQ(Ids.NumeroDeRessource(ent, RP_Classe, Classe3B), 0u);

    abime.Ident = Ids.Get(a)->Ident;
    abime.NumeroRessource = Classe3A;
    EXPECT_EQ(MessageDe([&] { Ids.Modifier(a, abime); }), u"Erreur de déchiffrement."_s);
    EXPECT_EQ(Ids.IdentifiantDeRessource(Classe3A, RP_Classe, ent), u"a"_s);
    EXPECT_EQ(Ids.RessourceDIdentifiant(u"a"_s, RP_Classe, ent), Classe3A);
    const uint32_t b = Ids.Creer(Id(ent, RP_Classe, Classe3B, u"b"_s));
    EXPECT_EQ(Ids.RessourceDIdentifiant(u"b"_s, RP_Classe, ent), Classe3B);

    // Damaged in place (as a damaged file leaves it): reading it raises.
    Ids.GetArticleExistant(b)->Identifiant.FValeurChiffree = QByteArray(7, 'k');
    EXPECT_EQ(MessageDe([&] { Ids.IdentifiantDeRessource(Classe3B, RP_Classe, ent); }),
              u"Erreur de déchiffrement."_s);
}
