/*
 * Checks the resource settings, mainly the naming patterns for class parts, partitions and groups.
 * Initialising from a country fills the names from translatable strings without recording or
 * publishing. Later changes go through setters or through AppliquerParametre, which picks the
 * setter by number. A temporary translation stands in for a language with long names.
 */
#include "school/parametres/ParametresRessources.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/ChaineRessource.h"
#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A language whose partition names are longer than the block keeps.
QString TraductionLongue(const TChaineRessource &AChaine) {
    // The first comparison covers 19 characters, the whole of the prefix, so it matches all
    // partition names. One part name is lengthened as well, to show that part names escape the
    // cut.
    const QString texte = QString::fromUtf16(AChaine.Texte);
    if (std::strncmp(AChaine.Identifiant, "RS_NommagePartition", 19) == 0 ||
        std::strcmp(AChaine.Identifiant, "RS_NommagePartieFille") == 0)
        return texte + u" traduit bien trop longuement"_s;
    return texte;
}

// Installs a translation for the length of a scope. It is global to the process, so the destructor
// removes it even when an assertion leaves the test early; otherwise later tests would read the
// long names.
struct TTraductionTemporaire {
    explicit TTraductionTemporaire(TTraductionChaineRessource ATraduction) {
        DefinirTraductionChaineRessource(ATraduction);
    }
    ~TTraductionTemporaire() { DefinirTraductionChaineRessource(nullptr); }
};

// Only the two country values that the block copies are set; 18 / 24 is 0.75, exact in binary, so
// it can be compared for equality.
TypeParametresSelonPays Pays() {
    TypeParametresSelonPays p;
    p.QuotiteProfesseurParDefautDef.Valeur = 18.0 / 24;
    p.EcreterPonderation = true;
    return p;
}

} // namespace

TEST(ParametresRessources, ValeursSelonPays) {
    TBlocEssai<TParametresRessources> t;
    TParametresRessources &b = *t.Bloc;
    b.InitialiserSelonPays(Pays());
    EXPECT_TRUE(b.GetPrefixerPartieAvecClasse() && b.GetPrefixerPartieAvecMatiere());
    EXPECT_EQ(b.GetPrefixePartieStd(), u"P&#"_s);
    // Both lists follow the order of their enumerations, as the loop casts its index to them.
    const char16_t *const parties[] = {u"Filles", u"Garçons", u"1Tiers", u"2Tiers"};
    const char16_t *const partitions[] = {u"Dédoublement", u"UnTiersDeuxTiers", u"Fille/Garçon",
                                          u"Partition"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.GetNomPartiePredefini(TypeNomPartiePredefini(i)),
                  QString::fromUtf16(parties[i]));
        EXPECT_EQ(b.GetNomPartitionPredefini(TypeNomPartitionPredefini(i)),
                  QString::fromUtf16(partitions[i]));
    }
    EXPECT_TRUE(b.GetPrefixerPartiesDblAvecClasse());
    EXPECT_EQ(b.GetSuffixePartiesDbl(), u"P.&#"_s);
    const TEnumOptionsNomGroupe patron[] = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.GetPaternNomGroupe(TypeRangNommageGroupe(i)), patron[i]);
    EXPECT_EQ(b.GetSuffixeNomGroupe(), u"Gr."_s);
    EXPECT_EQ(b.GetValeurQuotiteProfesseurParDefaut(), 18.0 / 24);
    EXPECT_TRUE(b.GetEcretagePonderation());
    EXPECT_TRUE(b.EcretagePonderationActive());
    EXPECT_TRUE(b.ParametresPays().EcreterPonderation);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_TRUE(t.Publies.isEmpty());

    // Partition names are cut to 20 characters in any language; part names are not.
    const TTraductionTemporaire traduction(&TraductionLongue);
    // The names are fetched during initialisation, so it has to run again under the new
    // translation. "Partition traduit bi" is exactly 20 characters, spaces included.
    b.InitialiserSelonPays(Pays());
    EXPECT_EQ(b.GetNomPartitionPredefini(partitionArbitraire), u"Partition traduit bi"_s);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b.GetNomPartitionPredefini(TypeNomPartitionPredefini(i)).size(), 20);
    EXPECT_EQ(b.GetNomPartiePredefini(partieFille), u"Filles traduit bien trop longuement"_s);
}

// Only the clipping is published, also without a partner; the change names its subscript
// after the setter's argument.
TEST(ParametresRessources, PublicationEtNoms) {
    TBlocEssai<TParametresRessources> t;
    TParametresRessources &b = *t.Bloc;
    b.SetNomPartitionPredefini(partitionGarconsFilles, u"FG"_s);
    b.SetPaternNomGroupe(2, eongNiveau);
    ASSERT_EQ(t.Partenaire->FHistorique.size(), 2u);
    const auto &[numero, parametres] = t.Partenaire->FHistorique[0];
    EXPECT_EQ(numero, 5u);
    const TDictionnaireParametres d(parametres);
    // The key joins the setter's argument, AGenreNom, to the property's name, hence the doubled
    // "Nom". A replay looks the value up under this key, so its spelling must not change.
    EXPECT_EQ(d.GetInteger(u"AGenreNomNomPartitionPredefini"_s), 2);
    EXPECT_EQ(d.GetString(u"ANomPartitionPredefini"_s), u"FG"_s);
    const TDictionnaireParametres d2(t.Partenaire->FHistorique[1].second);
    EXPECT_EQ(d2.GetInteger(u"AIndexParternGroupePaternNomGroupe"_s), 2);
    EXPECT_EQ(d2.GetInteger(u"APaternNomGroupe"_s), int32_t(eongNiveau));
    EXPECT_TRUE(t.Publies.isEmpty());

    // Without persistence the clipping is still published, once, since the second call brings no
    // new value, and the history stays at its two entries.
    b.SetPersistance({});
    b.SetEcretagePonderation(true);
    b.SetEcretagePonderation(true);
    EXPECT_EQ(t.Publies,
              QStringList{u"PARAMBASETParametresRessourcesApresModificationECRETAGEPONDERATION"_s});
    EXPECT_EQ(t.Partenaire->FHistorique.size(), 2u);

    // Numbers no setter carries change nothing, under the school base's name for a replay.
    const QByteArray etat = t.Etat();
    // The value differs from the current state in both calls, so a wrongly accepted number would
    // show in the bytes.
    b.AppliquerParametre(0, UnParametre<TParametreBooleen>(u"APrefixerPartieAvecClasse"_s, true));
    b.AppliquerParametre(12, UnParametre<TParametreBooleen>(u"AEcretagePonderation"_s, false));
    EXPECT_EQ(t.Etat(), etat);
    b.AppliquerParametre(1, UnParametre<TParametreBooleen>(u"APrefixerPartieAvecClasse"_s, true));
    EXPECT_TRUE(b.GetPrefixerPartieAvecClasse());
}

// A group-name piece read back keeps the low byte of its integer.
TEST(ParametresRessources, PatronLuSurUnOctet) {
    TBlocEssai<TParametresRessources> t;
    QByteArray champs = t.Champs();
    // Two Booleans, then four empty strings (their lengths), and so on: the first piece
    // follows 2 + 4 + 8 * 4 + 1 + 4 bytes.
    const qsizetype position = 2 + 4 + 8 * 4 + 1 + 4;
    // The position is 43. The bytes 06010000 read as 0x0106 = 262, whose low byte 6 is eongNum123.
    champs.replace(position, 4, QByteArray::fromHex("06010000"));
    const auto lecteur = Lecteur(champs);
    t.Bloc->LireChamps(lecteur.get());
    EXPECT_EQ(t.Bloc->GetPaternNomGroupe(0), eongNum123);
}
