#include "calc/grille/RangeurBoites.h"

#include "core/diagnostics/Logger.h"
#include "core/diagnostics/RegistreLoggers.h"
#include "core/objets/Progression.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"

#include <algorithm>
#include <limits>

TAV_RESSOURCE(RangeurBoites, RS_DureeNulle, "la durée doit être > 0")
TAV_RESSOURCE(RangeurBoites, RS_Bride, "(bridé)")

// --- TypeBoite ---

TypeBoite TypeBoite::Create(TypePlaceRangeur APlace, TypePlaceRangeur ADuree, TypeDomaine ADomaine,
                            TypeTri ATri) {
    if (ADuree < 1)
        throw EArgumentException(ChargerChaineRessourceTraduite(RangeurBoites_RS_DureeNulle));
    TypeBoite b;
    b.Place = APlace;
    b.Duree = ADuree;
    b.Domaine = ADomaine;
    b.Tri = ATri;
    return b;
}

QString TypeBoite::ToString() const {
    return Format(QStringLiteral("%s Boîte p%d d%d dom %s tag %d"), StrTrace, Place, Duree,
                  Domaine.ToString(), TagImpose);
}

namespace {

int64_t Fin(const TypeBoite &ABoite) { return int64_t(ABoite.Place) + ABoite.Duree; }

} // namespace

uint8_t TypeBoite::SontCompatibles(const TypeBoite &A, const TypeBoite &B) {
    const bool chevauchent = A.Place < Fin(B) && B.Place < Fin(A);
    const bool communs = !(A.Domaine * B.Domaine).EstVide();
    uint8_t r = 0;
    if (chevauchent && communs)
        r = cBoitesEnConflit;
    else if (A.TagImpose != 0 && B.TagImpose != 0)
        r = A.TagImpose != B.TagImpose ? cBoitesEnConflit : cBoitesMemeTag;
    if (!(r & cBoitesEnConflit) && !communs) r |= cBoitesDomainesDisjoints;
    return r;
}

bool TypeBoite::EstPrioritaire(const TypeBoite &A, const TypeBoite &B,
                               const TypeEnsembleInteger &ASatures) {
    const bool saturesA = ASatures.Contains(A.TagImpose);
    const bool saturesB = ASatures.Contains(B.TagImpose);
    if (saturesA != saturesB) return saturesA;
    if (A.Place != B.Place) return A.Place < B.Place;
    if ((A.TagImpose != 0) != (B.TagImpose != 0)) return A.TagImpose != 0;
    if (A.Duree != B.Duree) return A.Duree > B.Duree;
    if (A.Domaine != B.Domaine) return uint64_t(A.Domaine) > uint64_t(B.Domaine);
    return A.Tri <= B.Tri;
}

// --- TExplorePos ---

void TExplorePos::AddDepth(TypeNum ATotal) {
    TNodePos n;
    n.Total = ATotal;
    n.EstBride = !FPos.isEmpty() && FPos.last().EstBride;
    if (FMaxComb != 0) {
        int64_t produit = 1;
        auto multiplier = [&](TypeNum ATotalNiveau) {
            if (ATotalNiveau <= 0) return;
            const int64_t facteur = int64_t(ATotalNiveau) + 1;
            produit = produit > std::numeric_limits<int64_t>::max() / facteur
                          ? std::numeric_limits<int64_t>::max()
                          : produit * facteur;
        };
        for (const TNodePos &p : FPos) multiplier(p.Total);
        multiplier(ATotal);
        if (produit > FMaxComb) {
            n.Total = 0;
            n.EstBride = true;
        }
    }
    FPos.append(n);
}

bool TExplorePos::Step() {
    while (!FPos.isEmpty()) {
        TNodePos &n = FPos.last();
        if (++n.Current <= n.Total) return true;
        FPos.removeLast();
    }
    return false;
}

QString TExplorePos::ToString() const {
    QString r;
    const QString bride = ChargerChaineRessourceTraduite(RangeurBoites_RS_Bride);
    for (const TNodePos &n : FPos)
        r += Format(QStringLiteral("%d/%d %s"), n.Current, n.Total, n.EstBride ? bride : QString());
    return r;
}

// --- RangerBoites ---

namespace {

class TRangement {
public:
    TRangement(const QList<TypeBoite> &ABoites, const TypeCapaciteTag &ACapacite, TLogger *ALogger)
        : FBoites(ABoites), FCapacite(ACapacite), FLogger(ALogger) {}

    // The next box, taken out of the list left.
    int32_t ChoisirBoite(QList<int32_t> &ARestantes) const {
        qsizetype choisie = 0;
        for (qsizetype i = 1; i < ARestantes.size(); ++i)
            if (TypeBoite::EstPrioritaire(FBoites[ARestantes[i]], FBoites[ARestantes[choisie]],
                                          FSatures))
                choisie = i;
        return ARestantes.takeAt(choisie);
    }

    // The lane for box ABoite, -1 when none fits; ADisjoints counts the domain-disjoint
    // lanes met.
    int32_t ChoisirCouloir(int32_t ABoite, int32_t ASaut, int32_t &ADisjoints) const {
        const TypeBoite &boite = FBoites[ABoite];
        ADisjoints = 0;
        int32_t meilleur = -1;
        uint8_t drapeauxMeilleur = 0;
        TypeTag tagMeilleur = 0;
        int64_t remplissageMeilleur = 0;
        for (int32_t c = 0; c < FCouloirs.size(); ++c) {
            uint8_t drapeaux = 0;
            TypeTag tag = 0;
            for (const int32_t autre : FCouloirs[c]) {
                const uint8_t f = TypeBoite::SontCompatibles(boite, FBoites[autre]);
                if (f & cBoitesEnConflit) {
                    drapeaux = cBoitesEnConflit;
                    break;
                }
                drapeaux |= f;
                if (tag == 0) tag = FBoites[autre].TagImpose;
            }
            if (FSatures.Contains(tag)) tag = 0;
            if (tag != 0 && boite.TagImpose == 0 && !FSatures.Contains(cTagReserve))
                drapeaux |= cBoitesEnConflit;
            if (drapeaux & cBoitesEnConflit) continue;

            int64_t remplissage = 0;
            if (drapeaux & cBoitesDomainesDisjoints) {
                ++ADisjoints;
            } else {
                for (const int32_t autre : FCouloirs[c])
                    if (!(FBoites[autre].Domaine * boite.Domaine).EstVide())
                        remplissage = std::max(remplissage, Fin(FBoites[autre]));
            }
            if (meilleur >= 0 && !Preferee(drapeaux, tag, remplissage, drapeauxMeilleur,
                                           tagMeilleur, remplissageMeilleur))
                continue;
            if ((drapeaux & cBoitesDomainesDisjoints) && ADisjoints <= ASaut) continue;
            meilleur = c;
            drapeauxMeilleur = drapeaux;
            tagMeilleur = tag;
            remplissageMeilleur = remplissage;
        }
        return meilleur;
    }

    // False when the tag now has more lanes than its capacity.
    bool Saturer(TypeTag ATag) {
        if (ATag == 0) return true;
        const int32_t capacite = FCapacite ? FCapacite(ATag) : 1;
        const int64_t place = int64_t(capacite) - std::count(FTags.cbegin(), FTags.cend(), ATag);
        if (place < 0) {
            Tracer(Format(QStringLiteral("       (tag %d sur-saturé, échec !!!)"), ATag));
            return false;
        }
        if (place == 0) {
            FSatures.Add(ATag);
            Tracer(Format(QStringLiteral("       (tag %d saturé)"), ATag));
        }
        return true;
    }

    void Tracer(const QString &ATexte) const {
        if (FLogger) FLogger->adln(ATexte);
    }

    const QList<TypeBoite> &FBoites;
    const TypeCapaciteTag &FCapacite;
    TLogger *FLogger;
    QList<TypeEnsembleInteger> FCouloirs;
    QList<TypeTag> FTags;
    TypeEnsembleInteger FSatures;

private:
    static bool Preferee(uint8_t ADrapeaux, TypeTag ATag, int64_t ARemplissage, uint8_t ADrapeauxM,
                         TypeTag ATagM, int64_t ARemplissageM) {
        for (const uint8_t f : {cBoitesMemeTag, cBoitesDomainesDisjoints}) {
            const bool a = ADrapeaux & f;
            const bool b = ADrapeauxM & f;
            if (a != b) return a;
        }
        if ((ATag == 0) != (ATagM == 0)) return ATag == 0;
        return ARemplissage > ARemplissageM;
    }
};

} // namespace

void RangerBoites(QList<TypeEnsembleInteger> &ACouloirs, int32_t ANombre,
                  const TypeFournisseurBoite &ABoite, const TypeCapaciteTag &ACapacite,
                  int32_t ALimiteCouloirs, TExplorePos *AExplore, IProgressable *AProgression,
                  const QString &ATrace) {
    QList<TypeBoite> boites;
    for (int32_t i = 0; i < ANombre; ++i) boites.append(ABoite(i));
    QList<int32_t> restantes;
    for (int32_t i = 0; i < ANombre; ++i) restantes.append(i);
    TRangement r(boites, ACapacite, ATrace.isEmpty() ? nullptr : TrouverLogger(ATrace));
    if (AExplore) AExplore->InitLevel();
    r.Tracer(QStringLiteral("----- début rangement -----"));

    bool echec = false;
    while (!restantes.isEmpty() && !echec) {
        int32_t saut = 0;
        if (AExplore) {
            AExplore->NextLevel();
            saut = AExplore->KnownLevel() ? AExplore->CurrentNum() : 0;
        }
        const int32_t b = r.ChoisirBoite(restantes);
        int32_t disjoints = 0;
        const int32_t couloir = r.ChoisirCouloir(b, saut, disjoints);
        if (AExplore && !AExplore->KnownLevel()) AExplore->AddDepth(disjoints);
        if (r.FLogger) {
            if (AExplore)
                r.Tracer(Format(QStringLiteral("Ranger %d: %s (level %d skip %d sur %d disjoints)"),
                                b, boites[b].ToString(), AExplore->Niveau(), saut, disjoints));
            else
                r.Tracer(Format(QStringLiteral("Ranger %d: %s (%d disjoints)"), b,
                                boites[b].ToString(), disjoints));
        }
        const TypeTag tag = boites[b].TagImpose;
        if (couloir < 0) {
            const int32_t nouveau = int32_t(r.FCouloirs.size());
            if (ALimiteCouloirs > 0) {
                if (nouveau >= ALimiteCouloirs) {
                    echec = true;
                    break;
                }
                if (nouveau == ALimiteCouloirs - 1) r.FSatures.Add(cTagReserve);
            }
            r.FCouloirs.append(TypeEnsembleInteger{b});
            r.FTags.append(tag);
            r.Tracer(Format(QStringLiteral("       -> nouveau couloir %d"), nouveau));
            echec = !r.Saturer(tag);
        } else {
            if (r.FLogger) {
                QStringList liste;
                for (const int32_t autre : r.FCouloirs[couloir])
                    liste.append(QString::number(autre));
                r.Tracer(Format(QStringLiteral("       -> couloir %d (où déjà %d boîtes: %s)"),
                                couloir, r.FCouloirs[couloir].Count(), liste.join(u',')));
            }
            r.FCouloirs[couloir].Add(b);
            if (r.FTags[couloir] == 0) {
                r.FTags[couloir] = tag;
                echec = !r.Saturer(tag);
            }
        }
        if (AProgression) AProgression->Progresser(1, 0);
    }
    if (AProgression) AProgression->Progresser(int32_t(restantes.size()), 0);
    ACouloirs = echec ? QList<TypeEnsembleInteger>() : r.FCouloirs;
}

void RangerBoites(QList<TypeEnsembleInteger> &ACouloirs, int32_t ANombre,
                  const TypeFournisseurBoite &ABoite) {
    RangerBoites(ACouloirs, ANombre, ABoite, {}, 0, nullptr, nullptr, {});
}

void RegrouperParRelation(int32_t ANombre, const std::function<bool(int32_t, int32_t)> &ARelation,
                          TypeEnsembleInteger &AIsoles, QList<TypeEnsembleInteger> &AGroupes) {
    QList<QList<int32_t>> groupes;
    for (int32_t i = 0; i < ANombre; ++i) {
        bool place = false;
        for (QList<int32_t> &g : groupes)
            if (std::ranges::any_of(g, [&](int32_t M) { return ARelation(i, M); })) {
                g.append(i);
                place = true;
                break;
            }
        if (!place) groupes.append(QList<int32_t>{i});
    }
    bool fusion = true;
    while (fusion) {
        fusion = false;
        for (qsizetype a = 0; a < groupes.size() - 1; ++a) {
            qsizetype b = a + 1;
            while (b < groupes.size()) {
                const bool lies = std::ranges::any_of(groupes[a], [&](int32_t X) {
                    return std::ranges::any_of(groupes[b],
                                               [&](int32_t Y) { return ARelation(X, Y); });
                });
                if (lies) {
                    groupes[a].append(groupes[b]);
                    groupes[b] = groupes.last();
                    groupes.removeLast();
                    fusion = true;
                } else {
                    ++b;
                }
            }
        }
    }
    AIsoles = {};
    AGroupes = {};
    for (const QList<int32_t> &g : groupes) {
        if (g.size() == 1)
            AIsoles.Add(g[0]);
        else
            AGroupes.append(TypeEnsembleInteger(std::span<const int32_t>(g)));
    }
}
