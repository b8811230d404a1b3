/*
 * Checks how the rights of a user group are chosen, masked and migrated. Rights come as one byte
 * array per client kind: GCM_TAV decodes into a record, GCM_DIRIZIRORAR into a set of elements
 * from 0 to 255. The defaults are asked for by level, by group origin or by group name, and the
 * level's mask then limits the set. The tests turn sets into sorted lists of numbers so that a
 * failure shows which elements differ.
 */
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::vector<int> Elements(const QByteArray &AOctets) {
    TypeEnsembleDroits e;
    OctetsEnEnsembleDroits(e, AOctets);
    std::vector<int> r;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int n = 0; n < 256; ++n)
        if (e.Contient(uint8_t(n))) r.push_back(n);
    return r;
}

// Goes through the byte form on purpose, so a set and a stored array are read by the same decoder.
std::vector<int> Elements(const TypeEnsembleDroits &AEnsemble) {
    QByteArray o;
    EnsembleDroitsEnOctets(AEnsemble, o);
    return Elements(o);
}

// Objet owns the instance and must stay declared before I, which is bound to it. The tests call
// through the interface.
struct TEssaiDroitsInitiaux : ::testing::Test {
    TPtr<TInitialisationDroitBUDeVUZ> Objet = Creer<TInitialisationDroitBUDeVUZ>();
    IInitialisationDroitBUDeVUZ &I = *Objet;
};

} // namespace

// The origin chooses a set and the level filters it: OCGU_Surveillant gives 24, 134, 157 and 158
// under GA_Modif, but GA_Consult keeps nothing below 140, which leaves 157 and 158.
TEST_F(TEssaiDroitsInitiaux, ParOrigine_EnsembleVieScolaireMasqueParLAutorisation) {
    struct Cas {
        TypeOrigineCreationGroupeUtilisateur Origine;
        TypeGenreAutorisation Autorisation;
        std::vector<int> Attendu;
    };
    const Cas cas[] = {
        {OCGU_ConseildeClasse, GA_Consult, {}},
        {OCGU_Surveillant, GA_Modif, {24, 134, 157, 158}},
        {OCGU_Surveillant, GA_Consult, {157, 158}},
        {OCGU_Medecin, GA_ModifRestreinte, {140, 145, 148, 164, 192}},
        {OCGU_Conseiller,
         GA_Admin,
         {21, 27, 28, 34, 134, 145, 149, 150, 152, 154, 155, 157, 158, 160, 161, 164}},
    };
    for (const Cas &c : cas) {
        TypeDroitsGenreClientMetier d;
        I.DroitsParDefautSelonOrigine(d, c.Autorisation, c.Origine);
        EXPECT_EQ(Elements(d[GCM_DIRIZIRORAR]), c.Attendu)
            << int(c.Origine) << '/' << int(c.Autorisation);
        // The other client's array has its full size whatever the origin, even when the set is
        // empty.
        EXPECT_EQ(d[GCM_TAV].size(), TailleDroitsFonctionnels);
    }
    // The CPE's template loses what the edition form does not hold and what the mask removes.
    TypeDroitsGenreClientMetier cpe;
    // The mask of GA_Consult alone would leave 140-199 and 220-237; the missing 153, 162 and 163
    // come from the template side.
    I.DroitsParDefautSelonOrigine(cpe, GA_Consult, OCGU_CPE);
    EXPECT_EQ(Elements(cpe[GCM_DIRIZIRORAR]),
              Elements(EnsembleDroits("140-152, 154-161, 164-199, 220-237")));
}

// A fixed record replaces the level's default for GCM_TAV when the exact name goes with its level,
// or when the origin is OCGU_Utilisateur. Any mismatch in case, level or origin falls back to the
// default.
TEST_F(TEssaiDroitsInitiaux, GroupesParDefaut_EnregistrementFixeSelonNomOuOrigineUtilisateur) {
    TypeDroitsGenreClientMetier defaut, parNom, parOrigine, minuscules, adminModif, autreNiveau;
    I.DroitsParDefaut(GA_Modif, defaut);
    I.DroitsParDefautSelonNom(parNom, GA_Modif, u"Modification"_s);
    I.DroitsParDefautSelonOrigine(parOrigine, GA_Modif, OCGU_Utilisateur);
    I.DroitsParDefautSelonNom(minuscules, GA_Modif, u"modification"_s);
    I.DroitsParDefautSelonOrigine(adminModif, GA_Modif, OCGU_Admin);
    I.DroitsParDefautSelonNom(autreNiveau, GA_Consult, u"Modification"_s);

    EXPECT_EQ(parNom[GCM_TAV], parOrigine[GCM_TAV]);
    EXPECT_NE(parNom[GCM_TAV], defaut[GCM_TAV]);
    TypeDroitsFonctionnels k1;
    OctetsEnDroits(k1, GA_Modif, parNom[GCM_TAV]);
    EXPECT_EQ(k1.NbAvant, 62u);
    EXPECT_EQ(k1.NbApresDefaut, 62u);
    EXPECT_TRUE(k1.Droits2.Contient(216));
    EXPECT_FALSE(k1.Droits1.Contient(3));
    // Letter case counts; the administration origin takes the level's default.
    EXPECT_EQ(minuscules[GCM_TAV], defaut[GCM_TAV]);
    EXPECT_EQ(adminModif[GCM_TAV], defaut[GCM_TAV]);
    TypeDroitsGenreClientMetier consult;
    I.DroitsParDefaut(GA_Consult, consult);
    EXPECT_EQ(autreNiveau[GCM_TAV], consult[GCM_TAV]);
    TypeDroitsGenreClientMetier k3;
    I.DroitsParDefautSelonNom(k3, GA_Consult, u"Consultation"_s);
    EXPECT_NE(k3[GCM_TAV], consult[GCM_TAV]);

    EXPECT_EQ(Elements(adminModif[GCM_DIRIZIRORAR]),
              Elements(EnsembleDroits("1-104, 106-118, 120-121, 126-199")));
    // The fixed record concerns GCM_TAV only; the other client keeps the level's default set.
    EXPECT_EQ(parNom[GCM_DIRIZIRORAR], defaut[GCM_DIRIZIRORAR]);
}

TEST_F(TEssaiDroitsInitiaux, ParDefaut_AdministrationSansElementZeroEtConsultationRestreinte) {
    TypeDroitsGenreClientMetier admin, restreinte;
    I.DroitsParDefaut(GA_Admin, admin);
    EXPECT_EQ(Elements(admin[GCM_DIRIZIRORAR]), Elements(EnsembleDroits("1-255")));
    I.DroitsParDefaut(GA_ModifRestreinte, restreinte);
    EXPECT_EQ(Elements(restreinte[GCM_DIRIZIRORAR]),
              Elements(EnsembleDroits("140-199, 220-221, 229, 235-237")));
    TypeDroitsFonctionnels f;
    OctetsEnDroits(f, GA_Admin, admin[GCM_TAV]);
    // The expected record is rebuilt in the same two steps, the level's defaults and then the
    // level's restriction.
    TypeDroitsFonctionnels attendu = DroitsParDefautSelonGenre(GA_Admin);
    RestreindreDroitsSelonGenre(attendu, GA_Admin);
    EXPECT_EQ(f, attendu);
}

TEST_F(TEssaiDroitsInitiaux, Normaliser_MasqueLesDeuxTableauxEtLitUnTableauCourtCommeDesZeros) {
    TypeDroitsGenreClientMetier d;
    I.DroitsParDefaut(GA_Admin, d);
    // Kept before the call because NormaliserDroits changes the arrays in place.
    const QByteArray tavAdmin = d[GCM_TAV];
    I.NormaliserDroits(GA_Consult, d);
    const std::vector<int> vieScolaire = Elements(d[GCM_DIRIZIRORAR]);
    ASSERT_FALSE(vieScolaire.empty());
    EXPECT_GE(vieScolaire.front(), 140);
    EXPECT_EQ(vieScolaire, Elements(EnsembleDroits("140-199, 220-237")));
    TypeDroitsFonctionnels consult;
    OctetsEnDroits(consult, GA_Consult, d[GCM_TAV]);
    TypeDroitsFonctionnels attendu;
    // Decoding takes the level too, so the administrator's bytes read as GA_Consult must give the
    // same record as the normalised bytes.
    OctetsEnDroits(attendu, GA_Consult, tavAdmin);
    EXPECT_EQ(consult, attendu);
    EXPECT_NE(d[GCM_TAV], tavAdmin);

    TypeDroitsGenreClientMetier court;
    court[GCM_TAV] = QByteArray(3, '\xff');
    // One byte 0xff holds elements 0 to 7. Missing bytes count as zeros and element 0 is masked
    // out, so 1 to 7 remain in an array extended to full size.
    court[GCM_DIRIZIRORAR] = QByteArray("\xff", 1);
    I.NormaliserDroits(GA_Modif, court);
    EXPECT_EQ(court[GCM_TAV].size(), TailleDroitsFonctionnels);
    EXPECT_EQ(court[GCM_DIRIZIRORAR].size(), TailleEnsembleDroits);
    EXPECT_EQ(Elements(court[GCM_DIRIZIRORAR]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// An element outside the migration passes through, like 5. A target number already present is not
// kept for itself: 116 becomes 191, but a 191 found alone is removed, since its old meaning
// differs from the new one.
TEST(MigrerDroitsDirIzirorar, ChaqueVersionDeplaceSesElements) {
    struct Cas {
        TypeEnsembleDroits (*Migrer)(const TypeEnsembleDroits &);
        TypeEnsembleDroits Avant;
        TypeEnsembleDroits Apres;
    };
    const Cas cas[] = {
        {MigrerDroitsDirIzirorar1, EnsembleDroits("5, 116"), EnsembleDroits("5, 191")},
        {MigrerDroitsDirIzirorar1, EnsembleDroits("5, 191"), EnsembleDroits("5")},
        {MigrerDroitsDirIzirorar2, EnsembleDroits("24, 136, 157"), EnsembleDroits("130, 192")},
        {MigrerDroitsDirIzirorar2, EnsembleDroits("130, 136, 192"), EnsembleDroits("")},
        {MigrerDroitsDirIzirorar3, EnsembleDroits("37, 199"), EnsembleDroits("196")},
        {MigrerDroitsDirIzirorar3, EnsembleDroits("47, 196"), EnsembleDroits("199")},
    };
    for (const Cas &c : cas) EXPECT_EQ(Elements(c.Migrer(c.Avant)), Elements(c.Apres));
}
