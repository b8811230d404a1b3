#include "verify/eleves/DuplicateurAuthentifiant.h"

#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/contrats/ServiceResponsable.h"
#include "verify/contrats/ServicesAuthentifiantsPersonnes.h"
#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/eleves/Authentifiant.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAuthentifiant.h"

#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QHash>

#include <array>
#include <functional>

TAV_RESSOURCE(DuplicateurAuthentifiant, RS_CopieImpossible,
              "Identifiant non dupliqué (identifiant déjà pris) pour ")
TAV_RESSOURCE(DuplicateurAuthentifiant, RS_Numero, " numéro ")

namespace {

using TCopie = std::function<void(uint32_t, TypeAuthentifiant &)>;

// One kind of people holding credentials, with what its service offers.
struct TPorteurs {
    TXiClientServeur_ *Table = nullptr;
    const TRequetesAuthentifiant *Requetes = nullptr;
    QString NomService;
    bool Disponible = false;
    std::function<void(uint32_t, TypeGenreAuthentifiant)> Initial;
    // The main login: the whole credential, or its login alone when MotDePasse is set.
    TCopie Principal, MotDePasse;
    TCopie ENT, CAS, Velmar; // unset when the kind keeps none
    TCardinalDynArray Personnes;
    QHash<uint32_t, TypeGenreAuthentifiant> Genres;
};

// What the kind's service I offers: a login and a password apart (AParLogin: the pupils and
// internship masters) or a whole credential, and the portal login whole where I takes one.
template <class I, bool AParLogin> TPorteurs Porteurs(const TBaseViVur &ABase, const char *ANom) {
    TPorteurs p;
    p.NomService = QString::fromLatin1(ANom);
    TPtr<I> s;
    p.Disponible = ABase.TryGetExtension(s) && s;
    if (!p.Disponible) return p;
    p.Initial = [s](uint32_t N, TypeGenreAuthentifiant G) {
        s->AffecterAuthentifiantInitialDeGenre(N, G);
    };
    if constexpr (AParLogin) {
        p.Principal = [s](uint32_t N, TypeAuthentifiant &A) { s->ModifierLogin(N, A.Login); };
        p.MotDePasse = [s](uint32_t N, TypeAuthentifiant &A) {
            s->ModifierMotDePasse(N, A.MotDePasse, A.MasquerMDP);
        };
        p.CAS = [s](uint32_t N, TypeAuthentifiant &A) { s->ModifierLoginCAS(N, A.Login); };
    } else {
        p.Principal = [s](uint32_t N, TypeAuthentifiant &A) {
            s->ModifierAuthentifiant(N, A, false);
        };
        p.CAS = [s](uint32_t N, TypeAuthentifiant &A) { s->ModifierAuthentifiantCAS(N, A, false); };
    }
    if constexpr (requires(I & S, TypeAuthentifiant & A) {
                      S.ModifierAuthentifiantENT(0u, A, false);
                  })
        p.ENT = [s](uint32_t N, TypeAuthentifiant &A) { s->ModifierAuthentifiantENT(N, A, false); };
    else
        p.ENT = [s](uint32_t N, TypeAuthentifiant &A) { s->ModifierLoginENT(N, A.Login); };
    if constexpr (requires(I & S, TypeAuthentifiant & A) {
                      S.ModifierAuthentifiantVelmar(0u, A, false);
                  })
        p.Velmar = [s](uint32_t N, TypeAuthentifiant &A) {
            s->ModifierAuthentifiantVelmar(N, A, false);
        };
    return p;
}

// The kind of the person's link to the credential: the field that holds it.
TypeGenreAuthentifiant GenreDuLien(const TRequetesAuthentifiant &ARequetes, uint32_t APersonne,
                                   uint32_t AAuthentifiant) {
    for (const TypeGenreAuthentifiant g : {GAut_Dizudo, GAut_CAS, GAut_ENT, GAut_Velmar})
        if (ARequetes.NumeroAuthentifiant(APersonne, g) == AAuthentifiant) return g;
    return GAut_Dizudo;
}

} // namespace

TPtr<IErreur> TDuplicateurAuthentifiant::DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant) {
    TBaseViVur &base = FBase;
    const TypeAuthentifiant copie = base.XiAuthentifiant->GetExistant(ANumeroAuthentifiant);
    TPtr<IServiceAuthentifiant> authentifiants;
    if (!base.TryGetExtension(authentifiants) || !authentifiants)
        return ErreurServiceAbsent(QStringLiteral("IServiceAuthentifiant"));

    // In the order the holders are looked for.
    enum { Inspecteur, Responsable, Professeur, Personnel, MaitreDeStage, Eleve, Nombre };
    std::array<TPorteurs, Nombre> porteurs{
        Porteurs<IServiceAuthentifiantsInspecteur, false>(base, "IServiceAuthentifiantsInspecteur"),
        Porteurs<IServiceResponsable, false>(base, "IServiceResponsable"),
        Porteurs<IServiceAuthentifiantsProfesseur, false>(base, "IServiceAuthentifiantsProfesseur"),
        Porteurs<IServiceAuthentifiantsPersonnel, false>(base, "IServiceAuthentifiantsPersonnel"),
        Porteurs<IServiceAuthentifiantsMaitreDeStage, true>(base,
                                                            "IServiceAuthentifiantsMaitreDeStage"),
        Porteurs<IServiceAuthentifiantsEleve, true>(base, "IServiceAuthentifiantsEleve"),
    };
    const std::array<std::pair<TXiClientServeur_ *, const TRequetesAuthentifiant *>, Nombre> tables{
        {
            {base.XiInspecteurPedagogique, base.RequetesAuthentifiantInspecteur},
            {base.XiResponsable, base.RequetesAuthentifiantResponsable},
            {base.XiProfesseur, base.RequetesAuthentifiantProfesseur},
            {base.XiPersonnel, base.RequetesAuthentifiantPersonnel},
            {base.XiMaitreDeStage, base.RequetesAuthentifiantMaitreDeStage},
            {base.XiEleve, base.RequetesAuthentifiantEleve},
        }};
    const TReferencementsXi &references = base.XiAuthentifiant->Referencements();
    // Every holder's service is there before anything changes.
    for (int i = 0; i < Nombre; ++i) {
        TPorteurs &p = porteurs[size_t(i)];
        p.Table = tables[size_t(i)].first;
        p.Requetes = tables[size_t(i)].second;
        p.Personnes = references.ReferencantsDansTable(ANumeroAuthentifiant, *p.Table);
        if (!p.Personnes.isEmpty() && !p.Disponible) return ErreurServiceAbsent(p.NomService);
    }

    for (TPorteurs &p : porteurs)
        for (const uint32_t personne : p.Personnes) {
            const TypeGenreAuthentifiant genre =
                GenreDuLien(*p.Requetes, personne, ANumeroAuthentifiant);
            p.Initial(personne, genre);
            p.Genres.insert(personne, genre);
        }
    authentifiants->Supprimer(ANumeroAuthentifiant);

    TPtr<IErreur> rapport;
    for (const int i : {Eleve, Inspecteur, MaitreDeStage, Personnel, Professeur, Responsable}) {
        TPorteurs &p = porteurs[size_t(i)];
        TypeAuthentifiant travail = copie;
        int32_t k = 0;
        for (const uint32_t personne : p.Personnes) {
            TypeAuthentifiant a = travail;
            switch (p.Genres.value(personne)) {
            case GAut_Dizudo: {
                const uint32_t possede = base.XiAuthentifiant->AuthentifiantDeLogin(
                    travail.Login, travail.GenreAuthentifiant, travail.GenreConnexion);
                if (possede != 0 &&
                    p.Requetes->NumeroAuthentifiant(personne, GAut_Dizudo) == possede) {
                    if (p.MotDePasse)
                        p.MotDePasse(personne, a);
                    else
                        authentifiants->ModifierMotDePasse(possede, travail.MotDePasse);
                    break;
                }
                bool accepte = false;
                while (!accepte) {
                    try {
                        a = travail;
                        p.Principal(personne, a);
                        accepte = true;
                    } catch (const Exception &) {
                        if (++k > KSuffixeMaximal) break;
                        travail.Login.Affecter(travail.Login.ValeurEnClair() + QString::number(k));
                    }
                }
                if (!accepte) {
                    AjouterErreurFille(
                        NouvelleErreur(
                            TexteVerificateur(DuplicateurAuthentifiant_RS_CopieImpossible) +
                            p.Table->NomClasse() +
                            TexteVerificateur(DuplicateurAuthentifiant_RS_Numero) +
                            QString::number(personne)),
                        rapport);
                    // The next person starts again from the shared login.
                    travail.Login = copie.Login;
                    k = 0;
                } else if (p.MotDePasse) {
                    a = travail;
                    p.MotDePasse(personne, a);
                }
                break;
            }
            case GAut_ENT:
                if (p.ENT) p.ENT(personne, a);
                break;
            case GAut_CAS:
                if (p.CAS) p.CAS(personne, a);
                break;
            case GAut_Velmar:
                if (p.Velmar) p.Velmar(personne, a);
                break;
            default: break;
            }
        }
    }
    return rapport;
}
