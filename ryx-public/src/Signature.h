// A function's parameters, by position, for definitions that expand from one list: the list names the function and
// how many parameters it has, and the declaration gives their types. A wrong count does not compile, since the
// definition then contradicts the declaration.
#pragma once

#include <cstddef>
#include <tuple>

template <class Function>
struct Signature;

template <class Returned, class... Parameters>
struct Signature<Returned(Parameters...)> {
    using Result = Returned;
    using List = std::tuple<Parameters...>;
};

template <class Returned, class Class, class... Parameters>
struct Signature<Returned (Class::*)(Parameters...)> : Signature<Returned(Parameters...)> {};

/// Of a function's type, or of a member function's pointer.
template <class Function, std::size_t index>
using Parameter = std::tuple_element_t<index, typename Signature<Function>::List>;

// `f` names the function, or the member function's pointer; the parameters are a1, a2 and so on.
#define PARAMETERS_0(f)
#define PARAMETERS_1(f) Parameter<decltype(f), 0> a1
#define PARAMETERS_2(f) PARAMETERS_1(f), Parameter<decltype(f), 1> a2
#define PARAMETERS_3(f) PARAMETERS_2(f), Parameter<decltype(f), 2> a3
#define PARAMETERS_4(f) PARAMETERS_3(f), Parameter<decltype(f), 3> a4
#define PARAMETERS_5(f) PARAMETERS_4(f), Parameter<decltype(f), 4> a5
#define PARAMETERS_6(f) PARAMETERS_5(f), Parameter<decltype(f), 5> a6
#define PARAMETERS_7(f) PARAMETERS_6(f), Parameter<decltype(f), 6> a7
#define PARAMETERS_8(f) PARAMETERS_7(f), Parameter<decltype(f), 7> a8
#define PARAMETERS_9(f) PARAMETERS_8(f), Parameter<decltype(f), 8> a9

#define ARGUMENTS_0
#define ARGUMENTS_1 a1
#define ARGUMENTS_2 ARGUMENTS_1, a2
#define ARGUMENTS_3 ARGUMENTS_2, a3
#define ARGUMENTS_4 ARGUMENTS_3, a4
#define ARGUMENTS_5 ARGUMENTS_4, a5
#define ARGUMENTS_6 ARGUMENTS_5, a6
#define ARGUMENTS_7 ARGUMENTS_6, a7
#define ARGUMENTS_8 ARGUMENTS_7, a8
#define ARGUMENTS_9 ARGUMENTS_8, a9
