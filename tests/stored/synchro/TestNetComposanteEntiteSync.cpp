/*
 * Checks how the components of a synchronised entity are stored: the exact bytes of one record, a
 * base written and read back, and the errors raised when a row's references cannot be resolved.
 * Each test creates an entity through the helper, because a component refers to one by number in
 * memory and by identifier in the file. The failing rows come from a hand-built table read into a
 * bare base.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetComposanteEntiteSync.h"

#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/EntiteSync.h"

#include <gtest/gtest.h>

namespace {

const QString KTagComposante = QStringLiteral("COMPOSANTEENTITESYNC");

uint32_t EntiteEssaiComposante(TBaseEcoleEssai &ABase) {
    return ABase.XiEntiteSync->Creer(TypeEntiteSync{0, ES_Gu_Classe_Eleves, QStringLiteral("6A"),
                                                    QString(), ESES_Synchronisee, QString(), 0, 0,
                                                    TypeCaracteristiquesEntitesSync{}});
}

} // namespace

// The characteristics take two bytes; the object goes through the table of its genre.
TEST(NetComposanteEntiteSync, OctetsEtAllerRetour) {
    const TypeNetComposanteEntiteSync c{
        1, 2, OM_Professeur, 3,
        TypeCaracteristiquesComposanteEntiteSync{CCES_Proprio, CCES_AccesModification}};
    // The record is packed: 4 + 4 + 1 + 4 + 2 = 15 bytes, with no padding after the one-byte
    // genre.
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + QByteArray(1, char(OM_Professeur)) + OctetsU32(3) +
               QByteArray("\x01\x04", 2))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    const uint32_t entite = EntiteEssaiComposante(*b.Base);
    b.Base->XiComposanteEntiteSync->Creer(TypeComposanteEntiteSync{
        0, entite, OM_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(),
        TypeCaracteristiquesComposanteEntiteSync{CCES_Membre, CCES_EstPrive}});
    b.Base->XiComposanteEntiteSync->Creer(
        TypeComposanteEntiteSync{0, entite, OM_Eleve, b.Base->CreerEleve(QStringLiteral("Lou")),
                                 TypeCaracteristiquesComposanteEntiteSync{CCES_ElevesDe}});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The entity and the object are required; a genre past the nine has no table.
TEST(NetComposanteEntiteSync, ReferencesObligatoires) {
    struct Cas {
        uint32_t entite;
        TypeGenreObjetMetier genre;
        uint32_t objet;
        const char *erreur;
    };
    // The first row fails on its entity, 0. The second has a valid entity, so that only its genre,
    // 9, can raise the expected error.
    for (const Cas &c : {Cas{0, OM_Classe, 0, "Erreur conversion"},
                         Cas{1, TypeGenreObjetMetier(9), 1, "inexistant pour le genre"}}) {
        TBasesEcole cible(false);
        EntiteEssaiComposante(*cible.Base);
        // The case's entity is a switch, not an identifier: nonzero stands for the entity just
        // created, whose identifier is looked up from its number.
        const uint32_t ident = c.entite ? cible.Base->XiEntiteSync->IdentDeNumero(
                                              cible.Base->XiEntiteSync->TousLesNumeros().value(0))
                                        : 0;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetComposanteEntiteSync>(
            KTagComposante, {{4, ident, c.genre, c.objet, {}}}));
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
    }
}
