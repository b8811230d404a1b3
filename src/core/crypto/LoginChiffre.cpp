#include "core/crypto/LoginChiffre.h"

#include "core/texte/Normalisation.h"

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1 &AAncien) {
    AffecterDepuisV1(AAncien.Mots.data(), int32_t(sizeof AAncien.Mots));
}

QString TypeLoginChiffre::CleDeComparaison() const {
    QString clair = ValeurEnClair();
    QString r = NormaliserPourComparaison(clair, FModeComparaison, false);
    EffacerTexte(clair);
    return r;
}

int32_t TypeLoginChiffre::ComparerSansCasseNiAccents(const TypeLoginChiffre &AGauche,
                                                     const TypeLoginChiffre &ADroite) {
    return ComparerValeurs(AGauche, ADroite,
                           OptionComparaisonSansCasse | OptionComparaisonSansAccents);
}
