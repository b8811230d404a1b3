#include "core/crypto/LoginChiffre.h"

#include "core/socle/CleTriLocale.h"
#include "core/texte/Normalisation.h"

#include <QHash>

#include <cstring>
#include <memory>
#include <mutex>

namespace {
constexpr uint32_t ModeSansCasseNiAccents =
    OptionComparaisonSansCasse | OptionComparaisonSansAccents;

struct TCleTri {
    QByteArray Cle;
    // The word sort weighs hyphens and apostrophes only between texts otherwise equal.
    bool TiretOuApostrophe = false;
    ~TCleTri() { EffacerOctets(Cle); }
};

// The sort keys by enciphered form: a login given another value has other bytes, so no key
// outlives the text it was made from. Bounded, and emptied when the locale or the cipher's
// setting changes; the keys are wiped when they go and are never written anywhere.
class TClesTriLogins {
public:
    static constexpr qsizetype Capacite = 1 << 15;

    // AGauche and ADroite differ.
    int32_t Comparer(const TypeLoginChiffre &AGauche, const TypeLoginChiffre &ADroite) {
        std::lock_guard verrou(FVerrou);
        const uint32_t generation = GenerationLocaleComparaison();
        const TypeValeursInitialesGenerateur reglage = ValeursInitialesGenerateur();
        // Emptied before the look-ups: the two keys compared must both stay.
        if (generation != FGeneration || reglage != FReglage || FCles.size() >= Capacite) {
            FCles.clear();
            FGeneration = generation;
            FReglage = reglage;
        }
        const TCleTri &g = Cle(AGauche), &d = Cle(ADroite);
        const int32_t r = std::strcmp(g.Cle.constData(), d.Cle.constData());
        if (r != 0) return r < 0 ? -1 : 1;
        return g.TiretOuApostrophe || d.TiretOuApostrophe ? -2 : 0;
    }

private:
    const TCleTri &Cle(const TypeLoginChiffre &ALogin) {
        const auto i = FCles.constFind(ALogin.FValeurChiffree);
        if (i != FCles.cend()) return **i;
        QString clair = ALogin.ValeurEnClair();
        auto cle = std::make_shared<TCleTri>();
        cle->Cle = CleTriTexteLocale(clair, ModeSansCasseNiAccents);
        cle->TiretOuApostrophe = clair.contains(u'-') || clair.contains(u'\'');
        EffacerTexte(clair);
        return **FCles.insert(ALogin.FValeurChiffree, std::move(cle));
    }

    std::mutex FVerrou;
    QHash<QByteArray, std::shared_ptr<const TCleTri>> FCles;
    uint32_t FGeneration = 0;
    TypeValeursInitialesGenerateur FReglage{};
};

TClesTriLogins &ClesTriLogins() {
    static TClesTriLogins c;
    return c;
}
} // namespace

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1 &AAncien) {
    AffecterDepuisV1(AAncien.Mots.data(), int32_t(sizeof AAncien.Mots));
}

QString TypeLoginChiffre::CleDeComparaison() const {
    QString clair = ValeurEnClair();
    QString r = NormaliserPourComparaison(clair, FModeComparaison, false);
    EffacerTexte(clair);
    return r;
}

// The users' unique key compares by this: sorting a table of logins deciphers each once
// rather than at every step.
int32_t TypeLoginChiffre::ComparerSansCasseNiAccents(const TypeLoginChiffre &AGauche,
                                                     const TypeLoginChiffre &ADroite) {
    if (AGauche.FValeurChiffree == ADroite.FValeurChiffree) return 0;
    const int32_t r = ClesTriLogins().Comparer(AGauche, ADroite);
    // Equal keys of texts with hyphens or apostrophes: the plain comparison tells them apart.
    return r == -2 ? ComparerValeurs(AGauche, ADroite, ModeSansCasseNiAccents) : r;
}
