#pragma once

#include "core/services/Methode.h"
#include "data/tables/coeur/NotificationXi.h"

#include <cstdint>

// One notice of a table: what a table listener receives.
struct TypeOperationXi {
    TypeOperation Operation = cNotifGenerique;
    TCardinalDynArray Numeros;
    TCustomXi *Table = nullptr;
    // Kinds 1 and 3: one record of the table's type per number, in the numbers' order;
    // nil otherwise.
    const void *Articles = nullptr;

    // The record carried for a number (found among the numbers); nil when it carries none.
    const void *ArticleDe(uint32_t ANumero) const;
    template <class T> const T *ArticleDe(uint32_t ANumero) const {
        return static_cast<const T *>(ArticleDe(ANumero));
    }
};

// A table listener: the receiver and its method.
using TypeNotificationXi = void(const TypeOperationXi &ANotification);
using TypeCallbackNotificationXi = TMethode<TypeNotificationXi>;
