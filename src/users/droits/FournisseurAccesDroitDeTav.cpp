#include "users/droits/FournisseurAccesDroitDeTav.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "users/droits/DroitDeTav.h"

namespace {

constexpr uint32_t Genre(TypeGenreRessourceEx AGenre) { return 1u << AGenre; }
constexpr uint32_t KClasses = Genre(GroupeEx) | Genre(ClasseEx) | Genre(PartieEx);

uint8_t Action(TypeDroitDeAcces ADe) {
    return ADe == DEa_Voir       ? ADr_Consultation
           : ADe == DEa_Modifier ? ADr_Modification
                                 : ADr_Creation;
}

// Of the resources of genre AGenre, those AEstDedans refuses are put out; at least one in
// answers true, else the list put out is emptied.
template <class F>
bool ControlerGenre(std::span<const TypeRessourceEx> ARessources, TypeGenreRessourceEx AGenre,
                    TypeRessourceExDynArray &AHors, F &&AEstDedans) {
    bool unDedans = false;
    for (const TypeRessourceEx &r : ARessources) {
        if (r.Genre != AGenre) continue;
        if (AEstDedans(r.Numero))
            unDedans = true;
        else
            AHors.append(r);
    }
    if (!unDedans) AHors.clear();
    return unDedans;
}

TPtr<IInvocateurMultiple<IInterface>> Invocateur() {
    TPtr<IGestionGlobaleEvenements> hub;
    if (!TryGetExtension<IGestionGlobaleEvenements>(hub) || !hub->GetGestionnaireInvocateurs())
        return {};
    return GetInvocateur<IFournisseurAccesDroitDe>(*hub->GetGestionnaireInvocateurs());
}

} // namespace

TFournisseurAccesDroitDeTav::TFournisseurAccesDroitDeTav(TDroitDeTav &ADroit)
    : TObjetInterfacable(false), FDroit(ADroit) {}

void TFournisseurAccesDroitDeTav::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    if (const TPtr<IInvocateurMultiple<IInterface>> invocateur = Invocateur())
        FAbonne = invocateur->Abonner(TPtr<IInterface>(CommeInterface()));
}

void TFournisseurAccesDroitDeTav::Destroy() {
    if (FAbonne)
        if (const TPtr<IInvocateurMultiple<IInterface>> invocateur = Invocateur())
            invocateur->Desabonner(TPtr<IInterface>(CommeInterface()));
    FAbonne = false;
    TObjetInterfacable::Destroy();
}

bool TFournisseurAccesDroitDeTav::SalleDansGroupe(uint32_t ASalle) const {
    const TBaseViVur *base = FDroit.BaseViVur();
    if (!base || !base->XiRelationSalles) return false;
    // The top of the chain of groups; a chain that loops ends where it comes back.
    uint32_t haut = ASalle;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t groupe = base->XiRelationSalles->GetGroupeDeSalle(haut);
        if (groupe == 0 || groupe == haut || groupe == ASalle) break;
        haut = groupe;
    }
    return haut != ASalle;
}

uint32_t TFournisseurAccesDroitDeTav::ClasseDePartie(uint32_t APartie) const {
    const TBaseViVur *base = FDroit.BaseViVur();
    return base && base->XiPartieDeClasse ? base->XiPartieDeClasse->GetNumeroClasse(APartie) : 0;
}

bool TFournisseurAccesDroitDeTav::ControleParGenre(TRessources ARessources, uint32_t AMasque,
                                                   uint8_t AQuoi, uint8_t AAction,
                                                   TypeRessourceExDynArray &AHors) {
    return ControleParGenreGroupesSalles(ARessources, AMasque, AQuoi, AAction, false, false, AHors);
}

bool TFournisseurAccesDroitDeTav::ControleParGenreGroupesSalles(TRessources ARessources,
                                                                uint32_t AMasque, uint8_t AQuoi,
                                                                uint8_t AAction, bool ASalles,
                                                                bool AGarder,
                                                                TypeRessourceExDynArray &AHors) {
    TDroitDeTav &d = FDroit;
    const bool c0 = d.AutoriseActionSur(AAction, AQuoi, 0);
    const bool consultation = AAction == ADr_Consultation;
    const bool siens = AQuoi == DQ_Semaine_Classe_Cours && consultation &&
                       d.AutoriseActionPourSoi(ADr_Consultation, AQuoi);
    const bool eleveSur =
        consultation
            ? (AQuoi == DQ_Eleve_Scolarite || AQuoi == DQ_Eleve_ScolariteAnneeEnCours ||
               AQuoi == DQ_Eleve_Identite || AQuoi == DQ_Eleve_Photo ||
               AQuoi == DQ_Eleve_MDPLogin || AQuoi == DQ_Eleve_Tav || AQuoi == DQ_Classe_Tav ||
               AQuoi == DQ_Groupe_Tav || AQuoi == DQ_Responsable_Identite)
            : AAction == ADr_Modification && (AQuoi == DQ_Eleve_Affectation ||
                                              AQuoi == DQ_Classe_Tav || AQuoi == DQ_Groupe_Tav);
    const bool classesTav = consultation && (AQuoi == DQ_Classe_Tav || AQuoi == DQ_Groupe_Tav);
    bool unDedans = false;
    for (const TypeRessourceEx &r : ARessources) {
        bool dedans = false;
        if ((AMasque & Genre(r.Genre)) &&
            !(ASalles && r.Genre == SalleEx && SalleDansGroupe(r.Numero))) {
            dedans = c0;
            if (!dedans) switch (r.Genre) {
                case ProfesseurEx: dedans = d.AutoriseActionSur(AAction, AQuoi, r.Numero); break;
                case GroupeEx:
                    dedans = (siens && d.EstDansFiltrage(eGFA_MesGroupes, r.Numero)) ||
                             (classesTav && d.AutoriseConsultationSur(DQ_Groupe_Tav, r.Numero));
                    break;
                case ClasseEx:
                    dedans = (siens && d.EstDansFiltrage(eGFA_MesClasses, r.Numero)) ||
                             (classesTav && d.AutoriseConsultationSur(DQ_Classe_Tav, r.Numero));
                    break;
                case PartieEx:
                    dedans =
                        (siens && d.EstDansFiltrage(eGFA_MesClasses, ClasseDePartie(r.Numero))) ||
                        (classesTav &&
                         d.AutoriseConsultationSur(DQ_Classe_Tav, ClasseDePartie(r.Numero)));
                    break;
                case EleveEx:
                    dedans = (siens && d.EstDansFiltrage(eGFA_MesEleves, r.Numero)) ||
                             (eleveSur && d.AutoriseActionSur(AAction, AQuoi, r.Numero));
                    break;
                default: break;
                }
        }
        if (dedans)
            unDedans = true;
        else
            AHors.append(r);
    }
    if (!unDedans && !AGarder) AHors.clear();
    return unDedans;
}

bool TFournisseurAccesDroitDeTav::ControleDUnGenre(TRessources ARessources, uint8_t AQuoi,
                                                   uint8_t AAction, TypeGenreRessourceEx AGenre,
                                                   TypeRessourceExDynArray &AHors) {
    const bool c = FDroit.AutoriseActionSur(AAction, AQuoi, 0);
    return ControlerGenre(ARessources, AGenre, AHors, [&](uint32_t ANumero) {
        return AGenre == ProfesseurEx ? FDroit.AutoriseActionSur(AAction, AQuoi, ANumero) : c;
    });
}

bool TFournisseurAccesDroitDeTav::ControleParents(TRessources ARessources, uint8_t AQuoi,
                                                  uint8_t AAction, TypeGenreRessourceEx AGenre,
                                                  uint32_t ASession,
                                                  TypeRessourceExDynArray &AHors) {
    TDroitDeTav &d = FDroit;
    const uint32_t t = d.GetNumeroProfesseur();
    const bool c = d.AutoriseActionSur(AAction, AQuoi, 0);
    // A teacher whose own rights differ from the general one sees or changes, of the
    // parents, those he meets in the session as his own.
    const TXiRelationRencontreResponsable *rencontres =
        d.BaseViVur() ? d.BaseViVur()->XiRelationRencontreResponsable : nullptr;
    const bool parSoi = AGenre == ResponsableEx && t != 0 && rencontres &&
                        c != d.AutoriseActionPourSoi(AAction, AQuoi);
    if (AGenre != ResponsableEx || !parSoi)
        return ControleDUnGenre(ARessources, AQuoi, AAction, AGenre, AHors);
    const bool siens = d.AutoriseActionSur(AAction, AQuoi, t);
    return ControlerGenre(ARessources, AGenre, AHors, [&](uint32_t AParent) {
        return rencontres->ExisteRencontreProfesseurResponsableDansSession(t, AParent, ASession)
                   ? siens
                   : c;
    });
}

bool TFournisseurAccesDroitDeTav::CoursPropre(uint8_t AQuoi, uint32_t ANo) {
    const uint32_t t = FDroit.GetNumeroProfesseur();
    return ANo != 0 && t != 0 && FDroit.EstCoursDuProfesseur(ANo, t) &&
           FDroit.AutoriseModificationSur(AQuoi, t);
}

bool TFournisseurAccesDroitDeTav::RegleAnnuelleParGenre(TypeDroitPourAcces APour,
                                                        TypeDroitDeAcces ADe,
                                                        TRessources ARessources, bool &ACptr,
                                                        TypeRessourceExDynArray &AHors) {
    const bool indispo = APour == DPa_Indispo;
    const bool modifier = ADe == DEa_Modifier;
    if (!indispo) ACptr = false;
    for (int g = 0; g < NombreGenresRessourceEx; ++g) {
        const TypeGenreRessourceEx genre = TypeGenreRessourceEx(g);
        TypeRessourceExDynArray ressources;
        for (const TypeRessourceEx &r : ARessources)
            if (r.Genre == genre) ressources.append(r);
        if (ressources.isEmpty()) continue;
        uint8_t quoi;
        switch (genre) {
        case ProfesseurEx: quoi = indispo ? DQ_Professeurs_Indispo : DQ_Professeurs_Cours; break;
        case GroupeEx: quoi = indispo ? DQ_Classe_Indispo : DQ_Groupe_Tav; break;
        case ClasseEx:
        case PartieEx: quoi = indispo ? DQ_Classe_Indispo : DQ_Classe_Tav; break;
        case SalleEx: quoi = indispo ? DQ_Salle_Indispo : DQ_Salle_Tav; break;
        case EleveEx:
            if (indispo) continue;
            quoi = DQ_Eleve_Tav;
            break;
        case PersonnelEx: quoi = indispo ? DQ_Personnel_Indispo : DQ_Personnel_Tav; break;
        case MaterielEx: quoi = indispo ? DQ_Materiel_Indispo : DQ_Materiel_Tav; break;
        default: continue;
        }
        // Groups and parts of classes have no unavailabilities of their own to change.
        const uint32_t masque =
            indispo && modifier && (genre == GroupeEx || genre == PartieEx) ? 0 : Genre(genre);
        // Every genre's refused resources are kept: the groups put out beside a class that
        // passes are still refused.
        const bool r = ControleParGenreGroupesSalles(ressources, masque, quoi, Action(ADe),
                                                     indispo && modifier, true, AHors);
        ACptr = indispo ? r : ACptr || r;
    }
    return true;
}

void TFournisseurAccesDroitDeTav::EstPossibleSurPourDeQuoi(
    TypeDroitSurAcces ASur, TypeDroitPourAcces APour, TypeDroitDeAcces ADe,
    TypeDroitQuoiAcces AQuoi, bool &AGere, bool &ACptr, uint32_t ANo,
    std::span<const TypeRessourceEx> ARessourcesEx,
    TypeRessourceExDynArray &ARessourcesExHorsCptr) {
    if (AGere) return;
    ARessourcesExHorsCptr.clear();
    TDroitDeTav &d = FDroit;
    TypeRessourceExDynArray &hors = ARessourcesExHorsCptr;
    const bool avecPremier = !ARessourcesEx.empty();
    const TypeGenreRessourceEx premier = avecPremier ? ARessourcesEx.front().Genre : InvalideEx;
    const uint8_t action = Action(ADe);
    const bool voirOuModifier = ADe == DEa_Voir || ADe == DEa_Modifier;
    // A row that needs the first genre does nothing on an empty list; an unlisted genre is
    // handled, the answer left as it was.
    const auto parPremier = [&](auto ARegle) {
        if (!avecPremier) return;
        AGere = true;
        ARegle();
    };
    const auto repondre = [&](bool AReponse) {
        AGere = true;
        ACptr = AReponse;
    };
    switch (ASur) {
    case DSa_Rencontre:
        if (APour == DPa_Indispo && voirOuModifier && AQuoi == DQa_Global)
            parPremier([&] {
                if (premier == ProfesseurEx)
                    ACptr = ControleParents(ARessourcesEx, DQ_Rencontre_IndispoProfesseur, action,
                                            ProfesseurEx, ANo, hors);
                else if (premier == ResponsableEx)
                    ACptr = ControleParents(ARessourcesEx, DQ_Rencontre_IndispoParent, action,
                                            ResponsableEx, ANo, hors);
                else if (premier == GroupeEx)
                    ACptr = d.AutoriseModification(DQ_Rencontre_Session);
            });
        else if (APour == DPa_Cours && ADe == DEa_Voir && AQuoi == DQa_Global)
            parPremier([&] {
                if (premier == ProfesseurEx || premier == ResponsableEx)
                    ACptr = ControleParents(ARessourcesEx, DQ_Rencontre_Place, ADr_Consultation,
                                            premier, ANo, hors);
                else if (premier == GroupeEx)
                    ACptr = d.AutoriseConsultation(DQ_Rencontre_Session);
            });
        else if (APour == DPa_Cours && ADe == DEa_Modifier && AQuoi == DQa_Place)
            repondre(d.AutoriseActionSur(ADr_Modification, DQ_Rencontre_Place, ANo));
        else if (APour == DPa_Cours && ADe == DEa_Modifier && AQuoi == DQa_Duree)
            repondre(d.AutoriseActionSur(ADr_Modification, DQ_Rencontre_Duree, ANo));
        break;
    case DSa_Conseil:
        if (APour == DPa_Global && ADe == DEa_Modifier && AQuoi == DQa_Global)
            repondre(d.AutoriseModification(DQ_Conseil_Session));
        else if (APour == DPa_Cours && ADe == DEa_Modifier &&
                 (AQuoi == DQa_Place || AQuoi == DQa_Duree))
            repondre(d.AutoriseModification(DQ_Conseil_Place));
        else if (APour == DPa_Cours && ADe == DEa_Voir && AQuoi == DQa_Global)
            parPremier([&] {
                if (premier == ProfesseurEx || premier == EleveEx || premier == ResponsableEx ||
                    premier == PersonnelEx)
                    ACptr = ControleDUnGenre(ARessourcesEx, DQ_Conseil_Place, ADr_Consultation,
                                             premier, hors);
                else if (premier == GroupeEx)
                    ACptr = d.AutoriseConsultation(DQ_Conseil_Session);
            });
        else if (APour == DPa_Indispo && voirOuModifier && AQuoi == DQa_Global)
            parPremier([&] {
                if (premier == ProfesseurEx)
                    ACptr = ControleDUnGenre(ARessourcesEx, DQ_Conseil_IndispoProfesseur, action,
                                             ProfesseurEx, hors);
                else if (premier == EleveEx || premier == ResponsableEx || premier == PersonnelEx)
                    ACptr = ControleDUnGenre(ARessourcesEx, DQ_Conseil_IndispoParticipant, action,
                                             premier, hors);
                else if (premier == GroupeEx)
                    ACptr = ADe == DEa_Voir || d.AutoriseModification(DQ_Conseil_Session);
            });
        break;
    case DSa_CreneauxLibre:
        if (APour == DPa_Cours && AQuoi == DQa_Global && ADe == DEa_Modifier)
            repondre(true);
        else if (APour == DPa_Cours && AQuoi == DQa_Global && ADe == DEa_Creer)
            repondre(d.AutoriseFonctionnalite(131));
        break;
    case DSa_Annuel:
        if ((APour == DPa_Indispo && voirOuModifier && AQuoi == DQa_Global) ||
            (APour == DPa_Cours && ADe == DEa_Voir && AQuoi == DQa_Global))
            AGere = RegleAnnuelleParGenre(APour, ADe, ARessourcesEx, ACptr, hors);
        else if (APour == DPa_Cours && ADe == DEa_Modifier) {
            uint8_t quoi = 0;
            switch (AQuoi) {
            case DQa_Place: quoi = DQ_Cours_Place; break;
            case DQa_Duree: quoi = DQ_Cours_Duree; break;
            case DQa_Frequence: quoi = DQ_Cours_Frequence; break;
            case DQa_Professeur: quoi = DQ_Cours_Prof; break;
            case DQa_Salle: quoi = DQ_Cours_Salle; break;
            case DQa_Personnel: quoi = DQ_Cours_Personnel; break;
            case DQa_Materiel: quoi = DQ_Cours_Materiel; break;
            default: break;
            }
            if (quoi != 0) repondre(d.AutoriseActionSur(ADr_Modification, quoi, ANo));
        } else if (APour == DPa_Cours && ADe == DEa_Creer && AQuoi == DQa_Global)
            repondre(d.AutoriseActionSur(ADr_Creation, DQ_Cours, ANo));
        else if (APour == DPa_Parametre && ADe == DEa_Modifier && AQuoi == DQa_Global)
            repondre(d.AutoriseModification(DQ_Parametre));
        else if (APour == DPa_Parametre && ADe == DEa_Modifier && AQuoi == DQa_LibelleHoraire)
            repondre(d.AutoriseModification(DQ_Parametre_Horaire));
        break;
    case DSa_Cycle:
        if (APour == DPa_Cours && ADe == DEa_Voir && AQuoi == DQa_Global) {
            if (!avecPremier) break;
            uint8_t quoi;
            uint32_t masque = Genre(premier);
            switch (premier) {
            case ProfesseurEx: quoi = DQ_Semaine_Professeur_Cours; break;
            case GroupeEx:
            case ClasseEx:
            case PartieEx:
                quoi = DQ_Semaine_Classe_Cours;
                masque = KClasses;
                break;
            case SalleEx: quoi = DQ_Semaine_Salle_Cours; break;
            case EleveEx: quoi = DQ_Semaine_Classe_Cours; break;
            case PersonnelEx: quoi = DQ_Semaine_Personnel_Cours; break;
            case MaterielEx: quoi = DQ_Semaine_Materiel_Cours; break;
            default: return;
            }
            repondre(ControleParGenre(ARessourcesEx, masque, quoi, ADr_Consultation, hors));
        } else if (APour == DPa_Cours && ADe == DEa_Modifier) {
            switch (AQuoi) {
            case DQa_Global:
                parPremier([&] {
                    if (premier == ProfesseurEx)
                        ACptr =
                            ControleParGenre(ARessourcesEx, Genre(ProfesseurEx),
                                             DQ_Semaine_Professeur_Cours, ADr_Modification, hors);
                });
                break;
            case DQa_Professeur:
                repondre(d.AutoriseModificationSur(DQ_Semaine_Professeur_Cours, ANo));
                break;
            case DQa_Salle: repondre(d.AutoriseModificationSur(DQ_Semaine_Salle_Cours, ANo)); break;
            case DQa_Personnel:
                repondre(d.AutoriseModificationSur(DQ_Semaine_Personnel_Cours, ANo));
                break;
            case DQa_Materiel:
                repondre(d.AutoriseModificationSur(DQ_Semaine_Materiel_Cours, ANo));
                break;
            case DQa_Place:
                repondre(CoursPropre(DQ_Semaine_Place_MesCours, ANo) ||
                         d.AutoriseFonctionnalite(52));
                break;
            case DQa_Scission:
                repondre(CoursPropre(DQ_Semaine_Scission_MesCours, ANo) ||
                         d.AutoriseFonctionnalite(52));
                break;
            case DQa_Duree: repondre(d.AutoriseFonctionnalite(52)); break;
            default: break;
            }
        } else if (APour == DPa_Cours && ADe == DEa_Creer && AQuoi == DQa_Global)
            repondre(d.AutoriseFonctionnalite(56));
        else if (APour == DPa_Absence && ADe == DEa_Voir)
            parPremier([&] {
                if (premier == ProfesseurEx)
                    ACptr = ControleParGenre(ARessourcesEx, Genre(ProfesseurEx),
                                             DQ_Absence_Professeur, ADr_Consultation, hors);
                else if (premier == PersonnelEx)
                    ACptr = d.AutoriseConsultation(DQ_Absence_Personnel);
                else if (KClasses & Genre(premier))
                    ACptr = d.AutoriseConsultation(DQ_Absence_Classe);
            });
        else if (APour == DPa_Absence && ADe == DEa_Modifier) {
            if (!avecPremier) break;
            if (premier == ProfesseurEx)
                repondre(d.AutoriseModification(DQ_Absence_Professeur));
            else if (premier == PersonnelEx)
                repondre(d.AutoriseModification(DQ_Absence_Personnel));
            else if (KClasses & Genre(premier))
                repondre(d.AutoriseModification(DQ_Absence_Classe));
        } else if (APour == DPa_Remplacement && ADe == DEa_Voir)
            parPremier([&] {
                if (premier == ProfesseurEx)
                    ACptr = ControleParGenre(ARessourcesEx, Genre(ProfesseurEx),
                                             DQ_Remplacement_Professeur, ADr_Consultation, hors);
                else if (premier == PersonnelEx)
                    ACptr = d.AutoriseConsultation(DQ_Remplacement_Personnel);
            });
        else if (APour == DPa_Remplacement && ADe == DEa_Modifier)
            parPremier([&] {
                ACptr = d.AutoriseModification(premier == ProfesseurEx ? DQ_Remplacement_Professeur
                                                                       : DQ_Remplacement_Personnel);
            });
        break;
    }
}

void TFournisseurAccesDroitDeTav::EstPossibleSurPourDeQuoiNumeros(
    TypeDroitSurAcces ASur, TypeDroitPourAcces APour, TypeDroitDeAcces ADe,
    TypeDroitQuoiAcces AQuoi, bool &AGere, bool &ACptr, uint32_t,
    std::span<const uint32_t> ANumeros, TCardinalDynArray &ANumerosHorsCptr) {
    if (AGere || ASur != DSa_Annuel || APour != DPa_Indispo || AQuoi != DQa_Global) return;
    if (ADe == DEa_Voir) {
        ACptr = FDroit.AutoriseConsultation(DQ_Semaine_Professeur_Cours);
        AGere = true;
    } else if (ADe == DEa_Modifier) {
        ANumerosHorsCptr.clear();
        const bool c = FDroit.AutoriseActionSur(ADr_Modification, DQ_Semaine_Professeur_Cours, 0);
        const TBaseViVur *base = FDroit.BaseViVur();
        bool unDedans = false;
        for (uint32_t numero : ANumeros) {
            // A child course follows its father: it is never changed alone.
            const bool fils = base && base->XiCours && base->XiCours->EstCoursFils(numero);
            if (!fils && c)
                unDedans = true;
            else
                ANumerosHorsCptr.append(numero);
        }
        if (!unDedans) ANumerosHorsCptr.clear();
        ACptr = unDedans;
        AGere = true;
    }
}
